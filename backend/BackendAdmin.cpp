/*
 * Carries out one operator command on a store that is already open and returns an exit code: 0
 * when done, 1 when a player, copy or file is missing or the store fails, 2 for wrong usage. Run
 * has Split sort the words after the command, then compares the command with one name after
 * another, and a branch that matches returns. The commands handled here check their words and the
 * player before they write. The mail and giftcode commands are handed to their route classes,
 * whose result is returned as it is.
 */
#include "backend/BackendAdmin.h"

#include <charconv>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "backend/BackendStore.h"
#include "backend/GiftCodeRoutes.h"
#include "backend/MailRoutes.h"

namespace backend {
namespace {

// Positional words and "--name value" options of one command.
struct Words {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;
  // Empty unless an option came last with no value. Run tests it first, as the words are then
  // incomplete.
  std::string fault;
};

// For {"ban", "p1", "--reason", "spam", "--until", "May"} and from 1, positional holds p1 and
// options holds reason=spam and until=May. The word after an option is its value even if it begins
// with "--", and a repeated option keeps its last value.
Words Split(const std::vector<std::string>& args, size_t from) {
  Words words;
  for (size_t i = from; i < args.size(); ++i) {
    if (args[i].rfind("--", 0) == 0) {
      if (i + 1 >= args.size()) {
        words.fault = args[i] + " needs a value";
        return words;
      }
      words.options[args[i].substr(2)] = args[i + 1];
      ++i;
    } else {
      words.positional.push_back(args[i]);
    }
  }
  return words;
}

// An absent option and one given as an empty text look the same to the callers, which treat both
// as not given.
std::string Option(const Words& words, const std::string& name) {
  auto found = words.options.find(name);
  return found == words.options.end() ? std::string() : found->second;
}

}  // namespace

const char* BackendAdmin::Usage() {
  return "usage: dorvelin-backend admin [--db FILE] COMMAND\n"
         "  ban PLAYER [--reason TEXT --until TEXT]   refuse the player's log-ins (code 1002)\n"
         "  unban PLAYER\n"
         "  push --offer ID --rewards TEXT --text ID --title ID [--duration TEXT] [--type TYPE] [--player PLAYER]\n"
         "                                           hold a push each player (or the one) may claim once\n"
         "  statistic PLAYER NAME VALUE              set a player statistic\n"
         "  read-only PLAYER KEY FILE                set a read-only data entry to the file's text\n"
         "  mail FILE --player PLAYER                add the file's mails to the player's mail box\n"
         "  giftcode CODE --rewards TEXT [--limit N] [--expires UNIX]\n"
         "                                           hold a gift code (rewards type,id,count joined by ;) that\n"
         "                                           each account may redeem once, N accounts at most\n"
         "  copies PLAYER                            list the kept copies of the player's save\n"
         "  restore PLAYER COPY                      put a kept copy back as the player's cloud save\n";
}

int BackendAdmin::Run(BackendStore& store, const std::vector<std::string>& args, int64_t nowSeconds, std::ostream& out,
                      std::ostream& err) {
  if (args.empty()) {
    err << Usage();
    return 2;
  }
  const std::string& command = args[0];
  Words words = Split(args, 1);
  // Returns the usage exit code, so that a branch can report and leave in one statement.
  auto wrong = [&](const std::string& why) {
    err << "dorvelin-backend admin: " << why << "\n" << Usage();
    return 2;
  };
  if (!words.fault.empty()) return wrong(words.fault);
  // Prints its own message, so the caller just returns 1 when it gets false.
  auto needAccount = [&](const std::string& id) {
    if (store.FindAccount(id)) return true;
    err << "dorvelin-backend admin: no player " << id << "\n";
    return false;
  };
  try {
    if (command == "ban" || command == "unban") {
      if (words.positional.size() != 1) return wrong(command + " takes one player id");
      std::string reason = Option(words, "reason");
      std::string until = Option(words, "until");
      // A ban may come without both texts, and then two empty ones are stored; one without the
      // other is refused.
      if (reason.empty() != until.empty()) return wrong("--reason and --until go together");
      if (!needAccount(words.positional[0])) return 1;
      store.SetBan(words.positional[0], command == "ban", reason, until);
      out << (command == "ban" ? "banned " : "unbanned ") << words.positional[0] << "\n";
      return 0;
    }
    if (command == "push") {
      BackendStore::Push push;
      push.offerId = Option(words, "offer");
      push.rewards = Option(words, "rewards");
      push.text = Option(words, "text");
      push.title = Option(words, "title");
      push.duration = Option(words, "duration");
      push.type = Option(words, "type");
      push.accountId = Option(words, "player");
      push.createdAt = nowSeconds;
      if (push.offerId.empty() || push.rewards.empty() || push.text.empty() || push.title.empty())
        return wrong("push needs --offer, --rewards, --text and --title");
      // An empty account id addresses every player, so only a named one is looked up.
      if (!push.accountId.empty() && !needAccount(push.accountId)) return 1;
      // False means that the offer id is taken, and the push already held stays.
      if (!store.AddPush(push)) {
        err << "dorvelin-backend admin: a push with offer id " << push.offerId << " exists already\n";
        return 1;
      }
      out << "push " << push.offerId << " held for " << (push.accountId.empty() ? "every player" : push.accountId)
          << "\n";
      return 0;
    }
    if (command == "statistic") {
      if (words.positional.size() != 3) return wrong("statistic takes a player, a name and a value");
      int64_t value = 0;
      const std::string& text = words.positional[2];
      auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
      // Both tests are needed: ec reports text with no number or one too large for int64_t, while
      // ptr shows whether the whole text was used. "12x" parses as 12 without an error but stops
      // at the x, so it is refused.
      if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) return wrong("the value is no integer");
      if (!needAccount(words.positional[0])) return 1;
      store.SetStatistic(words.positional[0], words.positional[1], value);
      out << "statistic " << words.positional[1] << " of " << words.positional[0] << " is " << value << "\n";
      return 0;
    }
    // Called inside the try, so an exception from the route classes is also reported by the catch
    // below.
    if (command == "mail") return MailRoutes::AdminMail(store, words.positional, Option(words, "player"), nowSeconds, out, err);
    if (command == "giftcode")
      return GiftCodeRoutes::AdminGiftCode(store, words.positional, Option(words, "rewards"), Option(words, "limit"),
                                           Option(words, "expires"), out, err);
    if (command == "read-only") {
      if (words.positional.size() != 3) return wrong("read-only takes a player, a key and a file");
      // Binary mode keeps the file's bytes as they are, line ends included.
      std::ifstream in(words.positional[2], std::ios::binary);
      if (!in) {
        err << "dorvelin-backend admin: cannot read " << words.positional[2] << "\n";
        return 1;
      }
      std::ostringstream text;
      text << in.rdbuf();
      if (!needAccount(words.positional[0])) return 1;
      store.SetReadOnlyData(words.positional[0], words.positional[1], text.str(), nowSeconds);
      out << "read-only " << words.positional[1] << " of " << words.positional[0] << " set\n";
      return 0;
    }
    if (command == "copies") {
      if (words.positional.size() != 1) return wrong("copies takes one player id");
      if (!needAccount(words.positional[0])) return 1;
      for (const auto& copy : store.PlayerDataCopies(words.positional[0])) {
        // The number printed first is the one that restore takes.
        out << "copy " << copy.seq << " saved at " << copy.savedAt << ":";
        for (const auto& [key, value] : copy.values) out << " " << key << " (" << value.size() << " bytes)";
        out << "\n";
      }
      return 0;
    }
    if (command == "restore") {
      if (words.positional.size() != 2) return wrong("restore takes a player id and a copy number");
      int64_t seq = 0;
      const std::string& text = words.positional[1];
      auto parsed = std::from_chars(text.data(), text.data() + text.size(), seq);
      if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) return wrong("the copy is no number");
      if (!needAccount(words.positional[0])) return 1;
      // The restored copy becomes the newest; none of the kept ones is dropped for it.
      const int kept = static_cast<int>(store.PlayerDataCopies(words.positional[0]).size()) + 1;
      // With three copies held, kept is 4: those three and the restored one. False means that the
      // player has no copy of that number.
      if (!store.RestorePlayerDataCopy(words.positional[0], seq, nowSeconds, kept)) {
        err << "dorvelin-backend admin: player " << words.positional[0] << " has no copy " << seq << "\n";
        return 1;
      }
      out << "copy " << seq << " of " << words.positional[0] << " restored\n";
      return 0;
    }
  } catch (const std::exception& e) {
    // Turns an exception from any command into a message and exit code 1, where it would otherwise
    // leave Run.
    err << "dorvelin-backend admin: the store failed: " << e.what() << "\n";
    return 1;
  }
  // Reached only when no name matched, since every branch above returns.
  return wrong("unknown command " + command);
}

}  // namespace backend
