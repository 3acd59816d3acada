/* Render SVGs the way the game loads them (SDL_image's built-in nanosvg)
 * and save each as PNG, so the art can be looked at as the game draws it.
 *
 * build: gcc -O2 -o /tmp/svg_render_check tools/art/svg_render_check.c \
 *            $(pkg-config --cflags --libs sdl2 SDL2_image)
 * usage: svg_render_check [-z ZOOM] OUT_DIR file.svg...
 * ZOOM (default 1) renders at that many pixels per unit, as a phone would.
 * Exit 1 if any file fails to load or comes out fully transparent.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int any_opaque(SDL_Surface *s)
{
    SDL_Surface *c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    int found = 0;
    if (!c)
        return 0;
    SDL_LockSurface(c);
    for (int y = 0; y < c->h && !found; y++) {
        const Uint8 *row = (const Uint8 *)c->pixels + y * c->pitch;
        for (int x = 0; x < c->w; x++)
            if (row[4 * x + 3] != 0) { found = 1; break; }
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return found;
}

int main(int argc, char **argv)
{
    int bad = 0;
    double zoom = 1.0;
    if (argc > 2 && strcmp(argv[1], "-z") == 0) {
        zoom = atof(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc < 3 || zoom <= 0) {
        fprintf(stderr, "usage: %s OUT_DIR file.svg...\n", argv[0]);
        return 2;
    }
    if (SDL_Init(0) != 0 || !(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) {
        fprintf(stderr, "SDL init failed: %s\n", SDL_GetError());
        return 2;
    }
    for (int i = 2; i < argc; i++) {
        char out[4096];
        const char *base = strrchr(argv[i], '/');
        base = base ? base + 1 : argv[i];
        SDL_Surface *s = NULL;
        SDL_RWops *rw = SDL_RWFromFile(argv[i], "rb");
        if (rw && zoom == 1.0) {
            s = IMG_LoadSVG_RW(rw);
        } else if (rw) {
            /* the first load tells the natural size, the second renders it scaled */
            SDL_Surface *n = IMG_LoadSVG_RW(rw);
            if (n) {
                SDL_RWseek(rw, 0, RW_SEEK_SET);
                s = IMG_LoadSizedSVG_RW(rw, (int)(n->w * zoom + 0.5), (int)(n->h * zoom + 0.5));
                SDL_FreeSurface(n);
            }
        }
        if (rw)
            SDL_RWclose(rw);
        if (!s) {
            fprintf(stderr, "FAIL %s: %s\n", argv[i], IMG_GetError());
            bad = 1;
            continue;
        }
        if (!any_opaque(s)) {
            fprintf(stderr, "FAIL %s: renders fully transparent\n", argv[i]);
            bad = 1;
        }
        snprintf(out, sizeof out, "%s/%.*s.png", argv[1], (int)(strlen(base) - 4), base);
        if (IMG_SavePNG(s, out) != 0) {
            fprintf(stderr, "FAIL %s: cannot save %s: %s\n", argv[i], out, IMG_GetError());
            bad = 1;
        }
        SDL_FreeSurface(s);
    }
    IMG_Quit();
    SDL_Quit();
    return bad;
}
