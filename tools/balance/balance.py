#!/usr/bin/python3
"""The balance report: the built-in bot plays many seeds headless, side by side, as it is and
as a bot that never buys anything; writes one CSV row per night played and a chart of the wall
after each night, meat, kills per night and days survived, and prints what they show.

    tools/balance/balance.py [--seeds 20] [--nights 15] [--jobs N] [--csv FILE] [--chart FILE]
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import report  # noqa: E402
import runs  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def whole(low):
    def parse(text):
        try:
            value = int(text)
        except ValueError:
            raise argparse.ArgumentTypeError("needs a whole number, not %r" % text)
        if value < low:
            raise argparse.ArgumentTypeError("needs a number from %d up, not %d" % (low, value))
        return value
    return parse


def main():
    out_dir = os.path.join(ROOT, "build", "balance")
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seeds", type=whole(1), default=20, help="how many seeds each bot plays (default 20)")
    parser.add_argument("--first-seed", type=whole(0), default=1, help="the first seed (default 1)")
    parser.add_argument("--nights", type=whole(1), default=15, help="nights per run, cleared or lost (default 15)")
    parser.add_argument("--jobs", type=whole(1), default=os.cpu_count() or 1, help="runs at a time (default: the cores)")
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "nightwall"), help="the nightwall to run")
    parser.add_argument("--csv", default=os.path.join(out_dir, "balance.csv"), help="where the nights go")
    parser.add_argument("--chart", default=os.path.join(out_dir, "balance.png"), help="where the chart goes (PNG)")
    parser.add_argument("--timeout", type=whole(1), default=900, help="seconds a run may take (default 900)")
    args = parser.parse_args()
    if not os.access(args.binary, os.X_OK):
        parser.error("no nightwall program at %s (build it first: cmake --build build)" % args.binary)

    seeds = list(range(args.first_seed, args.first_seed + args.seeds))
    played = runs.play_all(args.binary, seeds, args.nights, args.jobs, args.timeout)
    failed = [r for r in played if r.error]
    for r in failed:
        print("balance: %s bot, seed %d: %s" % (r.bot, r.seed, r.error), file=sys.stderr)

    for path in (args.csv, args.chart):
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    report.write_csv(played, args.csv)
    title = "Nightwall balance: %d seeds x %d nights per bot" % (args.seeds, args.nights)
    report.chart(played, list(runs.BOTS), args.chart, title)
    for line in report.findings(played, list(runs.BOTS)):
        print(line)
    print("wrote %s and %s" % (args.csv, args.chart))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
