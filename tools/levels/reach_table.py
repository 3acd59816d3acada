#!/usr/bin/env python3
"""Prints the committed reach results (assets/reach/*.reach) as a Markdown table: for
every level, its budget, and the fewest jumps and fastest finish with and without every
gem, each proven ("3"), bounded ("≥ 2", with the best route found after it: "≥ 2, 5
found") or, for the unit the budget does not count, not searched for ("–": the states
went to the budget's own goals)."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]


def figure(line, unit):
    """One goal's line of a report, as the table shows it."""
    text = line.split(": ", 1)[1]
    if text.startswith("never"):
        return "never"
    if unit == "ticks":
        numbers = [int(n) for n in re.findall(r"(\d+) ticks", text)]
    else:
        numbers = [int(n) for n in re.findall(r"(\d+) jumps", text)]
    if text.endswith("proven"):
        return str(numbers[0])
    if len(numbers) > 1:
        return f"≥ {numbers[0]}, {numbers[1]} found"
    return f"≥ {numbers[0]}"


def level_key(path):
    m = re.match(r"M(\d+)L(\d+)$", path.stem)
    return (int(m.group(1)), int(m.group(2))) if m else (99, 0)


def main():
    rooms = sys.argv[1:]
    files = sorted((ROOT / "assets" / "reach").glob("*.reach"), key=level_key)
    print("| level | budget | limit | min | min with gems | fewest jumps | with gems | fastest (ticks) | with gems | dead ends | states |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for path in files:
        if rooms and path.stem not in rooms:
            continue
        lines = path.read_text().splitlines()
        if not lines or lines[0] != "tarnel-reach 2":
            print(f"| {path.stem} | an older result: renew it |")
            continue
        goals = {}
        states = "?"
        for line in lines:
            m = re.match(r"\S+: (\d+) states in .*; (.*)$", line)
            if m:
                states = m.group(1) + ("" if m.group(2).startswith("every") else " (cut)")
            m = re.match(r"  (fastest finish|fastest finish with every gem|fewest jumps to finish|"
                         r"fewest jumps to finish with every gem): ", line)
            if m:
                goals[m.group(1)] = line
        summary = dict(w.split("=", 1) for w in lines[-1].split()[1:])
        jumps = [figure(goals[g], "jumps") for g in ("fewest jumps to finish", "fewest jumps to finish with every gem")]
        ticks = [figure(goals[g], "ticks") for g in ("fastest finish", "fastest finish with every gem")]
        mins = jumps if summary["budget"] == "jumps" else ticks
        # The other unit's goals come after the budget's: "≥ 0" there means none were searched.
        other = ticks if summary["budget"] == "jumps" else jumps
        other[:] = ["–" if f == "≥ 0" else f for f in other]
        print(f"| {path.stem} | {summary['budget']} | {summary['limit']} | {mins[0]} | {mins[1]} | "
              f"{jumps[0]} | {jumps[1]} | {ticks[0]} | {ticks[1]} | {summary['dead-ends']} | {states} |")


if __name__ == "__main__":
    main()
