/*
 * Turns the argument list into a CommandLine in one pass, then checks how the options combine. The
 * first problem ends the parse: error gets one sentence and the caller gets nullopt, so a returned
 * CommandLine has passed the checks here. Options with a value fetch it through two lambdas that
 * share the loop index with the main loop. When an option is repeated, the last one wins. The
 * usage text is separate from the parser, so a new option needs a change in both.
 */
#include "host/scenario/command_line.h"

#include <cstdlib>
#include <memory>

#include "host/base/quoted.h"
#include "host/scenario/decimal.h"

namespace host {


std::string usageText() {
  return "usage: nightwall [--headless] [--script FILE | --script -] [--save-dir DIR] [--seed N]\n"
         "                 [--autoplay [--nights N] [--never-buy]] [--record FILE]\n"
         "                 [--scene NAME] [--assets DIR] [--verbose] [--version] [--help]\n"
         "  --headless      no window and no audio device; frames advance 1/60 s each\n"
         "  --script FILE   run a scenario script (- reads standard input), then exit\n"
         "  --save-dir DIR  where the saved progress lives (default $XDG_DATA_HOME/nightwall)\n"
         "  --seed N        seed of the game's random source (default: from the clock)\n"
         "  --autoplay      the built-in bot plays (in the window, or --headless); one line per\n"
         "                  night and a JSON summary on standard output\n"
         "  --nights N      the bot stops after N nights (cleared or lost)\n"
         "  --never-buy     the bot spends no meat: no weapon levels, no recruits\n"
         "  --record FILE   write the run's inputs as a scenario script that replays it exactly\n"
         "                  (nightwall --headless --script FILE in an empty --save-dir)\n"
         "  --scene NAME    start in scene NAME instead of the title scene\n"
         "  --assets DIR    play the content in DIR instead of the game's own assets\n"
         "  --verbose       echo the debug log on standard error\n"
         "  --version       print the version and exit\n"
         "keys in the window: arrows or WASD walk, Escape settings / back, Enter or Space the\n"
         "main button, F11 or Alt+Enter full screen\n";
}

std::string versionText() { return std::string("nightwall ") + NIGHTWALL_VERSION + "\n"; }

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    // Bound to the element itself, so messages still name the option after value() has moved i on
    // to its argument.
    const std::string& a = args[i];
    // Takes the next argument as this option's value and moves i onto it, so the loop does not
    // read it again as an option. An argument that begins with -- counts as a forgotten value:
    // "--script --verbose" stops with "--script needs a file name or -". A single - passes, which
    // lets --script name standard input.
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size() || (args[i + 1].size() > 1 && args[i + 1].rfind("--", 0) == 0)) {
        error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    // A value that must not be empty (a folder, a file).
    auto nonEmpty = [&](const char* what, std::string& into) -> bool {
      const std::string* v = value(what);
      // An empty value is refused because an empty field already means the default directory or no
      // recording; into is written only on success.
      if (v && v->empty()) error = a + " needs " + what;
      if (!v || v->empty()) return false;
      into = *v;
      return true;
    };
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--script") {
      const std::string* v = value("a file name or -");
      if (!v) return std::nullopt;
      cl.script = *v;
    } else if (a == "--save-dir") {
      if (!nonEmpty("a directory", cl.save_dir)) return std::nullopt;
    } else if (a == "--seed") {
      const std::string* v = value("a number");
      if (!v) return std::nullopt;
      uint64_t s;
      if (!parseDecimalUnsigned(*v, s)) {
        error = "--seed needs a whole number from 0 to 18446744073709551615, not " + quoted(*v);
        return std::nullopt;
      }
      // The field is optional, so "--seed 0" stays distinct from no seed given.
      cl.seed = s;
    } else if (a == "--autoplay") {
      cl.autoplay = true;
    } else if (a == "--nights") {
      const std::string* v = value("a number");
      if (!v) return std::nullopt;
      uint64_t n;
      // Zero is refused because 0 in cl.nights stands for no limit, and the upper bound keeps the
      // cast to int in range. n may be unset when the parse fails, so that test has to come first.
      if (!parseDecimalUnsigned(*v, n) || n == 0 || n > 1000000) {
        error = "--nights needs a whole number from 1 to 1000000, not " + quoted(*v);
        return std::nullopt;
      }
      cl.nights = static_cast<int>(n);
    } else if (a == "--never-buy") {
      cl.never_buy = true;
    } else if (a == "--record") {
      if (!nonEmpty("a file name", cl.record)) return std::nullopt;
    } else if (a == "--scene") {
      const std::string* v = value("a scene name");
      if (!v) return std::nullopt;
      cl.scene = *v;
    } else if (a == "--assets") {
      const std::string* v = value("a directory");
      if (!v) return std::nullopt;
      cl.assets_dir = *v;
    } else if (a == "--verbose") {
      cl.verbose = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--version") {
      cl.version = true;
    } else {
      error = "unknown option " + quoted(a);
      return std::nullopt;
    }
  }
  // Combinations are checked after the loop, so the order of the options does not matter:
  // "--nights 5 --autoplay" works as well as the reverse. These checks hold beside --help too;
  // only the one for --headless lets --help and --version through.
  if (cl.nights > 0 && !cl.autoplay) {
    error = "--nights goes with --autoplay";
    return std::nullopt;
  }
  if (cl.never_buy && !cl.autoplay) {
    error = "--never-buy goes with --autoplay";
    return std::nullopt;
  }
  if (cl.autoplay && !cl.script.empty()) {
    error = "--autoplay and --script do not go together: the bot plays instead of a script";
    return std::nullopt;
  }
  if (cl.autoplay && !cl.scene.empty()) {
    error = "--autoplay starts at the title scene; it does not take --scene";
    return std::nullopt;
  }
  if (!cl.record.empty() && !cl.script.empty()) {
    error = "--record records play in the window or the bot's, not a script (a script is its own recording)";
    return std::nullopt;
  }
  if (cl.headless && cl.script.empty() && !cl.autoplay && !cl.help && !cl.version) {
    error = "--headless needs --script or --autoplay";
    return std::nullopt;
  }
  return cl;
}

std::string defaultSaveDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset. With neither one usable, the directory is
  // relative to the working directory.
  if (xdg && *xdg) return std::string(xdg) + "/nightwall";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/nightwall";
  return ".nightwall";
}

}  // namespace host
