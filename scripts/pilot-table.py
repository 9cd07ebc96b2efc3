#!/usr/bin/env python3
"""The pilot table: every pilot on every seed, each from a fresh profile, one table per run.

    scripts/pilot-table.py [--binary build/sidestep] [--series 300] [--seeds 1-8]
                           [--pilots autopilot,straight,hold,idle] [--jobs 6] [--json FILE]

Runs `sidestep sim --json` once per (seed, pilot), at most --jobs at once, never more than 10 (the machine is shared),
and prints per pilot, band and seed: series won, matches won, mean |score difference|, touchdowns per
match, team B's share of them, the user's share of team A's possession and touchdowns, the lowest
share of series won in a block of 50, and the user's dodges per match. The last columns check the
balance targets; a line ending in "!" misses one.
"""

import argparse
import concurrent.futures
import json
import subprocess
import sys


def parse_seeds(text):
    seeds = []
    for part in text.split(","):
        if "-" in part:
            first, last = part.split("-")
            seeds.extend(range(int(first), int(last) + 1))
        else:
            seeds.append(int(part))
    return seeds


def run(binary, series, seed, pilot):
    command = [binary, "sim", "--series", str(series), "--seed", str(seed), "--pilot", pilot, "--json"]
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode not in (0, 1) or not done.stdout.strip():
        raise RuntimeError(f"{' '.join(command)} failed ({done.returncode}): {done.stderr.strip()}")
    return json.loads(done.stdout)


def early_hold_wins(result):
    """Series won among the first ten."""
    return sum(1 for s in result["series"][:10] if s["result"] == "SUCCESS")


def misses(pilot, band, result, autopilot_band):
    """The targets this band misses, as short words."""
    missed = []
    won = band["seriesWinRate"]
    if pilot == "idle" and won > 0.05:
        missed.append("idle>5%")
    if pilot == "hold":
        if band["first"] == 1 and early_hold_wins(result) > 5:
            missed.append("hold first10>5")
        later = [s for s in result["series"][10:] if band["first"] <= s["index"] <= (band["last"] or 1 << 30)]
        if later and sum(s["result"] == "SUCCESS" for s in later) / len(later) > 0.25:
            missed.append("hold>25%")
    if pilot == "straight" and autopilot_band is not None and won >= autopilot_band["seriesWinRate"]:
        missed.append("straight>=auto")
    if pilot == "autopilot":
        if not 0.55 <= won <= 0.75:
            missed.append("win")
        if band["meanAbsLead"] > 1.5:
            missed.append("|lead|")
        if not 3.0 <= band["touchdownsPerMatch"] <= 6.0:
            missed.append("td/match")
        if band["touchdownShareB"] < 0.25:
            missed.append("B<25%")
        if band["userPossessionShare"] < 0.35:
            missed.append("poss")
        if band["userTouchdownShare"] < 0.5:
            missed.append("userTD")
    return missed


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default="build/sidestep")
    parser.add_argument("--series", type=int, default=300)
    parser.add_argument("--seeds", default="1-8")
    parser.add_argument("--pilots", default="autopilot,straight,hold,idle")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--json", help="also keep every run's summary in FILE")
    arguments = parser.parse_args()
    seeds = parse_seeds(arguments.seeds)
    pilots = arguments.pilots.split(",")
    jobs = max(1, min(arguments.jobs, 10))

    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {pool.submit(run, arguments.binary, arguments.series, seed, pilot): (seed, pilot) for pilot in pilots for seed in seeds}
        for future in concurrent.futures.as_completed(futures):
            results[futures[future]] = future.result()

    header = f"{'pilot':<10}{'band':<9}{'seed':>4} {'series':>7}{'matches':>8}{'|lead|':>7}{'td/m':>6}{'B td':>6}{'poss':>6}{'userTD':>7}{'low50':>6}{'dodge':>6}  misses"
    print(header)
    print("-" * len(header))
    total_misses = 0
    for pilot in pilots:
        for band_index, band_name in enumerate(["1-20", "21-100", "101-300"]):
            for seed in seeds:
                result = results[(seed, pilot)]
                bands = result["summary"]["bands"]
                if band_index >= len(bands):
                    continue
                band = bands[band_index]
                auto = results.get((seed, "autopilot"))
                auto_band = auto["summary"]["bands"][band_index] if auto and band_index < len(auto["summary"]["bands"]) else None
                missed = misses(pilot, band, result, auto_band)
                if pilot == "autopilot" and band_index == 0 and result["summary"]["lowestSeriesBlockWinRate"] < 0.45:
                    missed.append("block50<45%")
                total_misses += bool(missed)
                extra = f" first10 {early_hold_wins(result)}" if pilot == "hold" and band_index == 0 else ""
                print(
                    f"{pilot:<10}{band_name:<9}{seed:>4} {band['seriesWinRate'] * 100:>6.1f}%{band['matchWinRate'] * 100:>7.1f}%"
                    f"{band['meanAbsLead']:>7.2f}{band['touchdownsPerMatch']:>6.2f}{band['touchdownShareB'] * 100:>5.0f}%"
                    f"{band['userPossessionShare'] * 100:>5.0f}%{band['userTouchdownShare'] * 100:>6.0f}%"
                    f"{result['summary']['lowestSeriesBlockWinRate'] * 100:>5.0f}%{band['userDodgesPerMatch']:>6.1f}"
                    f"  {' '.join(missed)}{extra}{' !' if missed else ''}"
                )
        print()
    print(f"{total_misses} lines miss a target")
    if arguments.json:
        with open(arguments.json, "w") as out:
            json.dump({f"{seed}/{pilot}": r["summary"] for (seed, pilot), r in results.items()}, out, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
