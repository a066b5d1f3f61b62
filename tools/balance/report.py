"""What the runs show: one CSV row per night played, the figures per day and per bot, the
share of runs still unbeaten after each day, and the chart of it all."""

import csv
import statistics

TEAM = ["architects", "engineers", "hounds", "pilots", "sappers"]
COLUMNS = ["bot", "seed", "night", "day", "outcome", "kills", "quota", "wall", "wall_max", "meat", "weapon"] + TEAM + [
    "revives", "night_game_seconds", "night_real_seconds"]


def night_rows(runs):
    for run in runs:
        for n in run.summary.get("nights", []):
            row = {"bot": run.bot, "seed": run.seed}
            row.update({k: n[k] for k in COLUMNS if k in n})
            row.update(dict(zip(TEAM, n["team"])))
            row["night_game_seconds"] = round(n["night_game_seconds"], 2)
            row["night_real_seconds"] = round(n["night_real_seconds"], 2)
            yield row


def write_csv(runs, path):
    with open(path, "w", newline="") as f:
        writer = csv.DictWriter(f, fieldnames=COLUMNS)
        writer.writeheader()
        for row in night_rows(runs):
            writer.writerow(row)


def days_survived(run):
    """The days cleared before the first lost night (all of them when none was lost)."""
    nights = run.summary.get("nights", [])
    lost = run.summary.get("first_lost_day")
    if lost is not None:
        return lost - 1
    return max((n["day"] for n in nights), default=0)


def grouped(runs, bot, key, by):
    """Each value of `by` ("day", or "night" of the run) and the figure `key` of every night
    of the bot's runs that has it."""
    groups = {}
    for run in runs:
        if run.bot != bot:
            continue
        for n in run.summary.get("nights", []):
            groups.setdefault(n[by], []).append(n[key])
    return dict(sorted(groups.items()))


def first_losses(runs, bot):
    """The day of each of the bot's runs' first lost night; None for a run that lost none."""
    return [r.summary.get("first_lost_day") for r in runs if r.bot == bot and r.summary]


def unbeaten(runs, bot, last_day):
    """For day 0 to last_day, the share of that bot's runs that had lost no night up to it."""
    losses = first_losses(runs, bot)
    if not losses:
        return []
    return [sum(1 for d in losses if d is None or d > day) / len(losses) for day in range(last_day + 1)]


def first_stopping_day(runs, bot, share=0.5):
    """The first day on which at least `share` of the bot's runs had lost a night; None if none."""
    losses = first_losses(runs, bot)
    for day in sorted({d for d in losses if d is not None}):
        if sum(1 for d in losses if d is not None and d <= day) >= share * len(losses):
            return day
    return None


def findings(runs, bots):
    lines = []
    for bot in bots:
        mine = [r for r in runs if r.bot == bot and r.summary]
        if not mine:
            continue
        survived = [days_survived(r) for r in mine]
        nights = mine[0].nights
        lost_days = [d for d in first_losses(runs, bot) if d is not None]
        line = "%s: %d runs of %d nights; days survived median %g (min %d, max %d); %d runs never lost a night" % (
            bot, len(mine), nights, statistics.median(survived), min(survived), max(survived),
            len(mine) - len(lost_days))
        if lost_days:
            line += "; the first loss came most often on day %d" % statistics.mode(lost_days)
            stop = first_stopping_day(runs, bot)
            if stop is not None:
                line += "; half the runs had lost a night by day %d" % stop
        lines.append(line)
    return lines


def chart(runs, bots, path, title):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    colours = {"upgrading": "#d9480f", "never-buy": "#1c7ed6"}
    labels = {"upgrading": "the bot (buys weapon levels, recruits)", "never-buy": "a bot that never buys"}
    fig, axes = plt.subplots(2, 2, figsize=(12, 8.5))
    fig.suptitle(title, fontsize=13)

    def band(ax, series, bot):
        xs = list(series)
        if not xs:
            return
        mean = [statistics.fmean(series[x]) for x in xs]
        low = [quantile(series[x], 0.25) for x in xs]
        high = [quantile(series[x], 0.75) for x in xs]
        ax.plot(xs, mean, marker="o", markersize=3.5, color=colours[bot], label=labels[bot])
        ax.fill_between(xs, low, high, color=colours[bot], alpha=0.18, linewidth=0)

    for bot in bots:
        band(axes[0][0], grouped(runs, bot, "wall", "day"), bot)
        band(axes[0][1], grouped(runs, bot, "meat", "day"), bot)
        band(axes[1][0], grouped(runs, bot, "kills", "night"), bot)
    last_day = max((n["day"] for r in runs for n in r.summary.get("nights", [])), default=1)
    for bot in bots:
        curve = unbeaten(runs, bot, last_day)
        axes[1][1].step(range(len(curve)), [100 * c for c in curve], where="post", color=colours[bot], label=labels[bot])

    axes[0][0].set(title="Wall after each night (mean, middle half shaded)", xlabel="day", ylabel="hit points")
    axes[0][1].set(title="Meat after each night", xlabel="day", ylabel="meat")
    axes[1][0].set(title="Kills per night", xlabel="night of the run", ylabel="enemies killed")
    axes[1][1].set(title="Days survived: runs that have lost no night yet", xlabel="day", ylabel="% of runs")
    axes[1][1].set_ylim(-3, 103)
    for ax in (a for row in axes for a in row):
        ax.grid(True, alpha=0.3)
        ax.legend(fontsize=8, loc="best")
        ax.xaxis.get_major_locator().set_params(integer=True)
    fig.tight_layout()
    fig.savefig(path, dpi=100)
    plt.close(fig)


def quantile(values, q):
    """The lower (q 0.25) or upper (q 0.75) quartile."""
    ordered = sorted(values)
    if len(ordered) == 1:
        return ordered[0]
    return statistics.quantiles(ordered, n=4, method="inclusive")[0 if q < 0.5 else 2]
