"""Runs of the built-in bot: many headless nightwall processes side by side, each in a fresh
save folder, read as they go (one progress line per night, then a JSON summary)."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field


@dataclass
class Run:
    bot: str      # "upgrading" (the bot as it is) or "never-buy"
    seed: int
    nights: int
    summary: dict = field(default_factory=dict)
    error: str = ""


BOTS = {"upgrading": [], "never-buy": ["--never-buy"]}


class ProgressBar:
    """A one-line bar on standard error: nights played of all runs, runs done, time left."""

    def __init__(self, total_nights, total_runs, stream=sys.stderr):
        self.total_nights, self.total_runs = total_nights, total_runs
        self.nights = self.runs = 0
        self.started = time.monotonic()
        self.stream = stream
        # On a terminal the bar is redrawn in place; in a log, a line every tenth of the way.
        self.in_place = stream.isatty()
        self.shown = -1
        self.lock = threading.Lock()
        self.draw()

    def night(self):
        with self.lock:
            self.nights += 1
            self.draw()

    def run_done(self, nights_short):
        # A run that stopped early (an error) still counts its nights as done.
        with self.lock:
            self.runs += 1
            self.nights += nights_short
            self.draw()

    def draw(self):
        width = 40
        done = self.nights / self.total_nights if self.total_nights else 1.0
        step = int(done * (100 if self.in_place else 10))
        if step == self.shown:
            return
        self.shown = step
        filled = int(width * done)
        elapsed = time.monotonic() - self.started
        left = elapsed / done - elapsed if done > 0 else 0
        self.stream.write("%s[%s%s] %3d%%  %d/%d nights, %d/%d runs, %s left%s" % (
            "\r" if self.in_place else "", "#" * filled, "." * (width - filled), int(done * 100), self.nights,
            self.total_nights, self.runs, self.total_runs, clock(left), " " if self.in_place else "\n"))
        self.stream.flush()

    def finish(self):
        if self.in_place:
            self.stream.write("\n")
            self.stream.flush()


def clock(seconds):
    seconds = int(seconds + 0.5)
    return "%d:%02d" % (seconds // 60, seconds % 60)


def play(binary, run, progress, timeout):
    """Plays one run to its end; fills run.summary, or run.error when it failed."""
    save_dir = tempfile.mkdtemp(prefix="nightwall-balance-")
    command = [binary, "--autoplay", "--headless", "--nights", str(run.nights), "--seed", str(run.seed),
               "--save-dir", save_dir] + BOTS[run.bot]
    seen = 0
    try:
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                   env=dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy"))
        timer = threading.Timer(timeout, process.kill)
        timer.start()
        last = ""
        for line in process.stdout:
            if line.startswith("night "):
                seen += 1
                progress.night()
            elif line.startswith("{"):
                last = line
        errors = process.stderr.read()
        code = process.wait()
        timer.cancel()
        if code != 0 or not last:
            run.error = "exit code %d%s" % (code, (": " + errors.strip()) if errors.strip() else "")
        else:
            run.summary = json.loads(last)
    except OSError as e:
        run.error = str(e)
    finally:
        shutil.rmtree(save_dir, ignore_errors=True)
        progress.run_done(max(0, run.nights - seen))
    return run


def play_all(binary, seeds, nights, jobs, timeout):
    """Both bots on every seed, jobs processes at a time; returns the runs in a fixed order."""
    runs = [Run(bot, seed, nights) for bot in BOTS for seed in seeds]
    progress = ProgressBar(len(runs) * nights, len(runs))
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        list(pool.map(lambda r: play(binary, r, progress, timeout), runs))
    progress.finish()
    return runs
