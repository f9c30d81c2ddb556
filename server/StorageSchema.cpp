/*
 * Lays out the tables and indexes of the database and records a schema number in the meta table.
 * The statements sit in one array and run in order through the transaction handed in, so they
 * become visible together or not at all. SqliteStorage::open runs this as a work of its own
 * transact before it returns the storage, so requests find the tables in place. It runs at every
 * start, on new and existing files alike, which is why each statement leaves alone what is already
 * there.
 */
#include "StorageSchema.h"

#include "Storage.h"

namespace {

// Order matters: an index must come after its table, and meta must be here for the insert in
// create. IF NOT EXISTS compares names only, so editing a column here changes new files but not a
// table that a file already has. Adjacent literals join into one statement and the comma ends it;
// a comma left out glues two statements into one that SQLite refuses. The CHECKs are a last guard
// on balances: taking 50 from a gold of 30 would store -20, so the statement fails, execute throws
// StorageError and the work ends as Failed, not RolledBack.
const char* const kTables[] = {
    "CREATE TABLE IF NOT EXISTS meta (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS accounts ("
    " id INTEGER PRIMARY KEY, platform_id TEXT NOT NULL, platform_name TEXT NOT NULL,"
    " nickname TEXT NOT NULL, sign TEXT NOT NULL DEFAULT '', nickname_chosen INTEGER NOT NULL DEFAULT 0,"
    " gold INTEGER NOT NULL CHECK (gold >= 0), diamond INTEGER NOT NULL CHECK (diamond >= 0),"
    " friend_point INTEGER NOT NULL CHECK (friend_point >= 0), hearts INTEGER NOT NULL CHECK (hearts >= 0),"
    " heart_time INTEGER NOT NULL, level INTEGER NOT NULL, experience INTEGER NOT NULL,"
    " high_score INTEGER NOT NULL DEFAULT 0, week_score INTEGER NOT NULL DEFAULT 0,"
    " week INTEGER NOT NULL DEFAULT 0, last_week_score INTEGER NOT NULL DEFAULT 0,"
    " bullet_level INTEGER NOT NULL DEFAULT 1, pet_slots INTEGER NOT NULL DEFAULT 1,"
    " equip1 INTEGER NOT NULL DEFAULT 0, equip2 INTEGER NOT NULL DEFAULT 0, equip3 INTEGER NOT NULL DEFAULT "
    "0,"
    " games_toward_special INTEGER NOT NULL DEFAULT 0, special_open INTEGER NOT NULL DEFAULT 0,"
    " checkin_days INTEGER NOT NULL DEFAULT 0, checkin_day INTEGER NOT NULL DEFAULT -1,"
    " last_week_seen INTEGER NOT NULL DEFAULT 0, heart_ask_time INTEGER NOT NULL DEFAULT 0,"
    " login_time INTEGER NOT NULL DEFAULT 0, created INTEGER NOT NULL, seeded INTEGER NOT NULL DEFAULT 0,"
    " UNIQUE (platform_name, platform_id))",
    "CREATE TABLE IF NOT EXISTS sessions (user_id INTEGER PRIMARY KEY, session_key TEXT NOT NULL,"
    " created INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS account_items (user_id INTEGER NOT NULL, item_id INTEGER NOT NULL,"
    " count INTEGER NOT NULL CHECK (count >= 0), PRIMARY KEY (user_id, item_id))",
    "CREATE TABLE IF NOT EXISTS account_pets (user_id INTEGER NOT NULL, pet_id INTEGER NOT NULL,"
    " count INTEGER NOT NULL CHECK (count >= 0), PRIMARY KEY (user_id, pet_id))",
    "CREATE TABLE IF NOT EXISTS friends (user_id INTEGER NOT NULL, friend_id INTEGER NOT NULL,"
    " PRIMARY KEY (user_id, friend_id))",
    "CREATE TABLE IF NOT EXISTS games (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL,"
    " request_id INTEGER NOT NULL, special INTEGER NOT NULL, started INTEGER NOT NULL,"
    " finished INTEGER NOT NULL DEFAULT 0, score INTEGER NOT NULL DEFAULT 0, gold INTEGER NOT NULL DEFAULT 0,"
    " lottery_spins INTEGER NOT NULL DEFAULT 0, lottery_gold INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS games_by_request ON games (user_id, request_id)",
    "CREATE TABLE IF NOT EXISTS ledger (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, at INTEGER NOT "
    "NULL,"
    " asset TEXT NOT NULL, delta INTEGER NOT NULL, balance INTEGER NOT NULL, reason TEXT NOT NULL,"
    " game_id INTEGER, receipt TEXT, detail TEXT)",
    "CREATE INDEX IF NOT EXISTS ledger_by_user ON ledger (user_id, asset)",
    "CREATE TABLE IF NOT EXISTS receipts (receipt TEXT PRIMARY KEY, book_id TEXT NOT NULL, at INTEGER NOT "
    "NULL)",
    "CREATE TABLE IF NOT EXISTS orders (book_id TEXT PRIMARY KEY, user_id INTEGER NOT NULL,"
    " pack_id INTEGER NOT NULL, diamonds INTEGER NOT NULL, price INTEGER NOT NULL, channel TEXT NOT NULL,"
    " state TEXT NOT NULL, created INTEGER NOT NULL, paid INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS invitations (user_id INTEGER NOT NULL, friend_platform_id TEXT NOT NULL,"
    " at INTEGER NOT NULL, PRIMARY KEY (user_id, friend_platform_id))",
    "CREATE TABLE IF NOT EXISTS heart_gifts (from_id INTEGER NOT NULL, to_platform_id TEXT NOT NULL,"
    " at INTEGER NOT NULL, PRIMARY KEY (from_id, to_platform_id))",
    "CREATE TABLE IF NOT EXISTS messages (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL,"
    " kind INTEGER NOT NULL, sub_kind INTEGER NOT NULL, from_platform_id TEXT NOT NULL DEFAULT '',"
    " text TEXT NOT NULL, gold INTEGER NOT NULL DEFAULT 0, diamond INTEGER NOT NULL DEFAULT 0,"
    " heart INTEGER NOT NULL DEFAULT 0, pet_id INTEGER NOT NULL DEFAULT 0, sent INTEGER NOT NULL,"
    " accepted INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS messages_by_user ON messages (user_id, accepted)",
    // Every answer carrying the account tells its newest system message: one seek here.
    "CREATE INDEX IF NOT EXISTS messages_by_kind ON messages (user_id, kind)",
    // Catalogue, laid out by the world seeder.
    "CREATE TABLE IF NOT EXISTS items (id INTEGER PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL,"
    " price INTEGER NOT NULL, price_type INTEGER NOT NULL, pvp INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS pets (id INTEGER PRIMARY KEY, name TEXT NOT NULL, star INTEGER NOT NULL,"
    " description TEXT NOT NULL, atk INTEGER NOT NULL, hp INTEGER NOT NULL, special_atk INTEGER NOT NULL,"
    " special_def INTEGER NOT NULL, weight INTEGER NOT NULL CHECK (weight >= 0))",
    // A game's enemies are a window of the pets in this order.
    "CREATE INDEX IF NOT EXISTS pets_by_strength ON pets (star, id)",
    "CREATE TABLE IF NOT EXISTS gold_packs (id INTEGER PRIMARY KEY, discount INTEGER NOT NULL,"
    " count INTEGER NOT NULL, price INTEGER NOT NULL, extra TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS diamond_packs (id INTEGER PRIMARY KEY, discount INTEGER NOT NULL,"
    " count INTEGER NOT NULL, price INTEGER NOT NULL, extra TEXT NOT NULL, charge_code TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS checkin_awards (id INTEGER PRIMARY KEY, day INTEGER NOT NULL UNIQUE,"
    " pictype INTEGER NOT NULL, gold INTEGER NOT NULL, diamond INTEGER NOT NULL, item_id INTEGER NOT NULL,"
    " item_num INTEGER NOT NULL, pet_id INTEGER NOT NULL, pet_num INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS bullet_levels (level INTEGER PRIMARY KEY, price INTEGER NOT NULL,"
    " price_type INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS heart_offers (id INTEGER PRIMARY KEY, count INTEGER NOT NULL,"
    " price INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS prices (name TEXT PRIMARY KEY, amount INTEGER NOT NULL,"
    " currency INTEGER NOT NULL)",
};

}  // namespace

// Needs a transaction already open and neither begins nor commits one. A StorageError from a
// statement is not caught here: it passes to writeBatch, which logs it and rolls back, also
// undoing tables created earlier in the same call, since SQLite's CREATE statements are
// transactional. open then gives up and returns null.
void StorageSchema::create(StorageTransaction& tx) {
  // On a file that is already laid out, each pass changes nothing. When two processes start on one
  // new file, BEGIN IMMEDIATE lets one through first, and the other then finds the tables there.
  for (const char* sql : kTables) tx.execute(sql);
  // The number stays the one the file first received: a file that stores 1 still says 1 after a
  // start with kVersion 2, even if the loop above has just added tables. Without the conflict
  // clause the second start would break meta's primary key and open would fail. The number is
  // bound as text to match the value column.
  tx.execute("INSERT INTO meta (name, value) VALUES ('schema', ?) ON CONFLICT (name) DO NOTHING",
             {std::to_string(kVersion)});
}
