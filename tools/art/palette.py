"""The game's colours, shared by every generator so it looks like one hand."""

INK = '#1b1633'        # bold outline colour everywhere
WHITE = '#ffffff'
CREAM = '#fff4dc'

# the hero
HERO = '#e8453c'
HERO_SH = '#b32e3a'
HERO_HI = '#ff8a6b'
BELLY = '#ffe2c2'
SCARF = '#ffcc33'
SCARF_SH = '#e39a1c'
LEGS = '#2f2b52'
SHOE = '#ffffff'
SHOE_SH = '#cfd3ea'
TUFT = '#ffcc33'

# user interface
UI_DARK = '#1f1a3a'
UI_PANEL = '#2d2857'
UI_GOLD = '#ffc83a'
UI_GOLD_SH = '#e08a1a'
UI_GREEN = '#3fcf6a'
UI_GREEN_SH = '#23934a'
UI_RED = '#f0503f'
UI_RED_SH = '#a92f36'
UI_BLUE = '#3fa8ff'
UI_BLUE_SH = '#2466c9'
GEM = '#3ee6ff'
GEM_SH = '#1593c8'
GEM_DEEP = '#0e5f9a'
GEM_HI = '#d8fbff'

# world moods: (name, sky top, sky bottom, main, accent, accent shadow, dark)
WORLDS = {
    1: dict(name='NIGHT CITY', sky0='#0d1030', sky1='#2c2160', main='#2b3a6b', accent='#ffd84a',
            accent2='#46e0ff', dark='#111633', panel='#20285a', panel2='#2f3f80'),
    2: dict(name='STEEL WORKS', sky0='#2a2c33', sky1='#5a4a3d', main='#5d6670', accent='#ff8a1f',
            accent2='#ffd21f', dark='#1c1f24', panel='#3a4048', panel2='#59626d'),
    3: dict(name='JUNGLE TEMPLE', sky0='#0f3b3a', sky1='#3f8f6a', main='#5e7d4a', accent='#36c9e8',
            accent2='#ffd36a', dark='#0c2622', panel='#3a5a3a', panel2='#5f845a'),
    4: dict(name='SKY CIRCUS', sky0='#5fb6ff', sky1='#cdeeff', main='#e23b4c', accent='#ffd23f',
            accent2='#ffffff', dark='#3a1d4f', panel='#7a2a5e', panel2='#b23b6e'),
}
