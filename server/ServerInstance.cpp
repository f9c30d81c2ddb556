/*
 * Opens a database, seeds its world if needed and builds the server on top of it. Seeding runs in
 * one transaction before the constructor, so no instance exists unless that transaction has
 * committed.
 */
#include "ServerInstance.h"

#include "ServerLog.h"
#include "WorldSeeder.h"

// Members are built in the order the header declares them. The dispatcher takes the stored
// storage, config and action table, and http_ takes the dispatcher, so those declarations must
// keep their order.
ServerInstance::ServerInstance(std::unique_ptr<SqliteStorage> storage, const ServerConfig& config,
                               const ServerClock& clock)
    : storage_(std::move(storage)),
      config_(config),
      actions_(ActionTable::standard()),
      dispatcher_(*storage_, clock, config_, actions_),
      http_(dispatcher_) {}

std::unique_ptr<ServerInstance> ServerInstance::open(const std::string& databasePath,
                                                     const ServerConfig& config, const ServerClock& clock,
                                                     bool seedWorld, std::string& error) {
  std::unique_ptr<SqliteStorage> storage = SqliteStorage::open(databasePath, error);
  if (!storage) return nullptr;
  const int64_t now = clock.nowMs();
  const Storage::Outcome seeded = storage->transact([&](StorageTransaction& tx) {
    if (seedWorld || !WorldSeeder::isSeeded(tx)) {
      WorldSeeder::seed(tx, now);
      ServerLog::write("world seeded in %s", databasePath.c_str());
    }
    return true;
  });
  if (seeded != Storage::Outcome::Committed) {
    error = "cannot seed the world in " + databasePath;
    return nullptr;
  }
  return std::unique_ptr<ServerInstance>(new ServerInstance(std::move(storage), config, clock));
}
