// dorvelin-backend: the game's own backend on this machine. Serves the game's account, data and push
// routes over HTTP from one SQLite file until SIGINT or SIGTERM; "admin" runs an operator's command on
// the same file instead. The first line on stdout names the address it serves, for ./run to pass on.
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "backend/BackendAdmin.h"
#include "backend/BackendConfig.h"
#include "backend/BackendServer.h"
#include "backend/BackendService.h"
#include "backend/BackendStore.h"
#include "backend/GiftCodeRoutes.h"

namespace {

const char* kUsage =
    "usage: dorvelin-backend [--content DIR] [--db FILE] [--host HOST] [--port PORT] [--tls-cert FILE --tls-key FILE]\n"
    "       dorvelin-backend admin [--db FILE] COMMAND ...   (dorvelin-backend admin for the commands)\n"
    "  --content DIR   the operator folder (server.json, title/, switches.json, giftcodes.json); default the\n"
    "                  source tree's content/backend\n"
    "  --db FILE       the store; default $XDG_DATA_HOME/dorvelin-backend/backend.sqlite\n"
    "  --host HOST     default 127.0.0.1; another address needs --tls-cert and --tls-key\n"
    "  --port PORT     default 0, a free port\n";

// An XDG_DATA_HOME that is set but empty counts as unset. With HOME=/home/u the result is then
// /home/u/.local/share/dorvelin-backend/backend.sqlite; with neither variable set the path starts
// at the working directory.
std::string DefaultDb() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::filesystem::path base =
      xdg && *xdg ? std::filesystem::path(xdg) : std::filesystem::path(home ? home : ".") / ".local" / "share";
  return (base / "dorvelin-backend" / "backend.sqlite").string();
}

int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool OpenStore(backend::BackendStore& store, const std::string& path) {
  std::error_code ec;
  auto folder = std::filesystem::path(path).parent_path();
  // The result in ec is not looked at: a folder that cannot be made shows up as the failure of
  // Open below, which has the message. A bare file name has no parent folder, so nothing is
  // created for it.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::string error;
  if (!store.Open(path, &error)) {
    std::cerr << "dorvelin-backend: " << error << "\n";
    return false;
  }
  return true;
}

}  // namespace

// Exit codes: 2 for a wrong command line, 1 for content, a store or a server that fails, 0 for
// help or a stop by signal. An admin command returns the code of BackendAdmin::Run.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string content = DORVELIN_DEFAULT_CONTENT_DIR "/backend";
  std::string db = DefaultDb();
  backend::BackendServer::Options options;
  // Only the first word can switch to admin mode; the loop below then starts after it.
  bool admin = !args.empty() && args[0] == "admin";
  std::vector<std::string> adminArgs;
  for (size_t i = admin ? 1 : 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool hasValue = i + 1 < args.size();
    if (arg == "--help" || arg == "-h") {
      std::cout << (admin ? backend::BackendAdmin::Usage() : kUsage);
      return 0;
    } else if (arg == "--db" && hasValue) {
      db = args[++i];
    } else if (admin) {
      // In admin mode only help and --db are taken here, wherever they stand. The rest, such as
      // "--reason" and its value, is passed on in its order for BackendAdmin to split.
      adminArgs.push_back(arg);
    } else if (arg == "--content" && hasValue) {
      content = args[++i];
    } else if (arg == "--host" && hasValue) {
      options.host = args[++i];
    } else if (arg == "--port" && hasValue) {
      try {
        options.port = std::stoi(args[++i]);
      } catch (const std::exception&) {
        // std::stoi throws for text that is no number and for one too large for int. Both become
        // -1, so the range check below gives one message for all wrong ports.
        options.port = -1;
      }
      if (options.port < 0 || options.port > 65535) {
        std::cerr << "dorvelin-backend: --port takes 0 to 65535\n" << kUsage;
        return 2;
      }
    } else if (arg == "--tls-cert" && hasValue) {
      options.tlsCert = args[++i];
    } else if (arg == "--tls-key" && hasValue) {
      options.tlsKey = args[++i];
    } else {
      // A known option without its value also ends here, because each branch above asks for
      // hasValue: "--port" as the last word is reported as incomplete.
      std::cerr << "dorvelin-backend: unknown or incomplete argument " << arg << "\n" << kUsage;
      return 2;
    }
  }

  backend::BackendStore store;
  if (admin) {
    if (adminArgs.empty()) {
      std::cerr << backend::BackendAdmin::Usage();
      return 2;
    }
    // The admin path needs the store alone and returns before the content folder is read.
    if (!OpenStore(store, db)) return 1;
    return backend::BackendAdmin::Run(store, adminArgs, NowSeconds(), std::cout, std::cerr);
  }

  backend::BackendConfig config;
  backend::OperatorData operatorData;
  std::string error;
  // The operator's files are read before the store is opened, so a mistake in them ends the start
  // with the database untouched. If Load of the config fails, the second Load does not run and
  // error keeps the first message.
  if (!backend::BackendConfig::Load(content, &config, &error) ||
      !backend::OperatorData::Load(content, &operatorData, &error)) {
    std::cerr << "dorvelin-backend: " << error << "\n";
    return 1;
  }
  for (const std::string& line : operatorData.skipped) std::cerr << "dorvelin-backend: " << line << "\n";
  if (!OpenStore(store, db)) return 1;
  // Gift codes are checked on the server: a title document of that name would hand every code to every client.
  if (operatorData.titleData.erase("GiftCode") > 0)
    std::cerr << "dorvelin-backend: title/GiftCode.json is not served; gift codes go in giftcodes.json\n";
  store.ReplaceTitleData(operatorData.titleData);
  if (!backend::GiftCodeRoutes::ImportSeed(store, content + "/giftcodes.json", &error)) {
    std::cerr << "dorvelin-backend: " << error << "\n";
    return 1;
  }
  store.ReplaceSwitches(operatorData.switches);

  // The signals wait for this thread alone: the serving threads start with them blocked.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGHUP);
  // A thread inherits the mask of the one that creates it, so this has to come before the server
  // starts. In a thread without the block a signal would take its default action and end the
  // process before Stop runs.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  // Destruction runs in reverse, server, service, store, so each goes before the object it was
  // built on.
  backend::BackendService service(store, config, {}, [](const std::string& line) { std::cerr << line << "\n"; });
  backend::BackendServer server(service);
  if (!server.Start(options, &error)) {
    std::cerr << "dorvelin-backend: " << error << "\n";
    return 1;
  }
  // Printed after Start, when a free port chosen for port 0 is known. std::endl flushes the line,
  // which a reader on a pipe would otherwise wait for.
  std::cout << "dorvelin-backend listening on " << server.Url() << std::endl;
  int signal = 0;
  // The main thread sleeps here until one of the three blocked signals arrives, and sigwait stores
  // its number.
  sigwait(&signals, &signal);
  std::cerr << "dorvelin-backend: stopping on signal " << signal << "\n";
  server.Stop();
  return 0;
}
