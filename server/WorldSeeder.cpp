/*
 * Fills the catalogue tables and the seeded players from constant tables in the code. The
 * catalogue is written with upserts keyed by id, level or name, so seeding a filled database again
 * overwrites rows with a known key and leaves rows with other keys alone. Accounts follow through
 * AccountStore, then their scores and pets, and the friendships come last because that insert
 * joins the accounts that exist by then. All of it runs on the transaction passed in, and no
 * commit is made here.
 */
#include "WorldSeeder.h"

#include "AccountStore.h"
#include "GameRules.h"
#include "Storage.h"

namespace {

// priceType uses the numbers of Wallet::currencyOfPriceType(): item 6 costs 30 friend points, item
// 7 costs 5 diamonds, and the items with type 0 cost gold.
struct ItemRow {
  int id;
  const char* name;
  const char* description;
  int price, priceType;
};
// The id is the key of the row, so giving an item a new id adds a second row and leaves the old
// one behind. Sign-in days 3 and 6 give items 3 and 5 by these ids. Item 5 sells items 1 to 4
// together for 2500 instead of 500 + 800 + 600 + 1000 = 2900.
const ItemRow kItems[] = {
    {1, "Double Rainbow", "Rainbow blocks clear two colours.", 500, 0},
    {2, "Early Nuke", "Nuclear bombs come from shorter chains.", 800, 0},
    {3, "Extra Time", "5 more seconds on the clock.", 600, 0},
    {4, "Four Colours", "Only four colours on the board.", 1000, 0},
    {5, "Item Pack", "Double Rainbow, Early Nuke, Extra Time and Four Colours together.", 2500, 0},
    {6, "Reward Boost", "A bigger reward after the game.", 30, 2},
    {7, "Paint Pills", "Paint bombs may appear on the board.", 5, 1},
    {8, "Crazy Pills", "Crazy bombs may appear on the board.", 5, 1},
    {9, "Colour Bands", "The board starts in three colour bands.", 400, 0},
    {10, "Time Bonus", "Blocks may carry extra time.", 400, 0},
    {11, "Rainbow Start", "Five rainbow blocks on the starting board.", 600, 0},
    {12, "Continue", "10 more seconds when the time runs out.", 3, 1},
    {13, "Hero Start", "A hero block on the starting board.", 500, 0},
};

// The sign-in table and the seeded players refer to pets by id, so an id changed here must change
// there as well.
struct PetRow {
  int id;
  const char* name;
  int star;
  const char* description;
  // The weights add up to 1000, so in a draw proportional to weight Aurora's 3 means 0.3 percent
  // and Ember's 200 means 20 percent. Changing one weight shifts the odds of the other pets too.
  int atk, hp, specialAtk, specialDef, weight;
};
// Weights are the draw odds: the rarer the pet, the smaller its weight.
const PetRow kPets[] = {
    {1, "Ember", 1, "A small flame that never goes out.", 120, 1000, 1, 1, 200},
    {2, "Pebble", 1, "Hard to move, harder to beat.", 150, 1200, 2, 2, 200},
    {3, "Sprout", 2, "Grows stronger with every game.", 170, 1300, 3, 1, 150},
    {4, "Ripple", 2, "Calm water with a strong current.", 190, 1400, 1, 3, 150},
    {5, "Gale", 3, "Strikes before you see it.", 220, 1500, 2, 1, 100},
    {6, "Frost", 3, "Freezes the enemy in place.", 240, 1600, 3, 2, 80},
    {7, "Thorn", 3, "Sharp on every side.", 260, 1700, 1, 2, 60},
    {8, "Volt", 4, "A spark that jumps from block to block.", 300, 1900, 2, 3, 25},
    {9, "Shade", 4, "Hides in the corners of the board.", 320, 2000, 3, 3, 15},
    {10, "Comet", 5, "Falls from the sky once in a long while.", 380, 2300, 1, 1, 10},
    {11, "Titan", 5, "Older than the board itself.", 420, 2600, 2, 2, 7},
    {12, "Aurora", 6, "The rarest light of all.", 500, 3000, 3, 3, 3},
};

// One shape serves both kinds of pack; chargeCode is written for diamond packs only. The extra
// text describes a bonus that count already contains, so it must not be added again.
struct PackRow {
  int id, discount, count, price;
  const char* extra;
  const char* chargeCode;
};
// At the base rate of 100 gold per unit of price, pack 2 would hold 5000; its 5500 is that plus
// the 10 percent named in extra. Pack 3 holds 12000 for 100, which is 20 percent more.
const PackRow kGoldPacks[] = {
    {1, 0, 1000, 10, "", ""},
    {2, 0, 5500, 50, "+10%", ""},
    {3, 1, 12000, 100, "+20%", ""},
    {4, 1, 40000, 300, "+33%", ""},
};
// The base rate is 10 diamonds per unit of price: pack 3 holds 12 x 10 + 10 = 130 and pack 4 holds
// 30 x 10 + 50 = 350. A changed count or price needs its extra text changed with it.
const PackRow kDiamondPacks[] = {
    {1, 0, 20, 2, "", "30000800000101"},
    {2, 0, 60, 6, "", "30000800000102"},
    {3, 1, 130, 12, "+10", "30000800000103"},
    {4, 1, 350, 30, "+50", "30000800000104"},
};

// pictype names the kind of gift, and the fields of the other kinds stay 0: day 4 has type 2 and
// only diamond set, day 7 has type 4 with one piece of pet 3.
struct CheckinRow {
  int day, pictype, gold, diamond, itemId, itemNum, petId, petNum;
};
// Seven days a cycle: 1 gold, 2 diamonds, 3 an item, 4 a pet.
const CheckinRow kCheckin[] = {
    {1, 1, 300, 0, 0, 0, 0, 0}, {2, 1, 500, 0, 0, 0, 0, 0},  {3, 3, 0, 0, 3, 1, 0, 0},
    {4, 2, 0, 5, 0, 0, 0, 0},   {5, 1, 1000, 0, 0, 0, 0, 0}, {6, 3, 0, 0, 5, 1, 0, 0},
    {7, 4, 0, 0, 0, 0, 3, 1},
};

// pet must be an id from kPets: it is stored both as the equipped pet and as a pet the player
// owns.
struct SeedPlayer {
  const char* platformId;
  const char* nickname;
  int weekScore, lastWeekScore, highScore, level, pet;
};
// Their platform ids are the ones the game's friend list knows by name.
const SeedPlayer kPlayers[] = {
    {"101", "Lina", 364565, 298000, 402000, 12, 5}, {"102", "Marco", 136125, 201000, 250000, 8, 3},
    {"104", "Yuki", 458231, 390500, 470000, 15, 8}, {"106", "Sam", 1000, 52000, 60000, 3, 1},
    {"108", "Ada", 232563, 0, 300100, 10, 4},       {"109", "Noor", 232358, 180000, 240000, 9, 6},
};

}  // namespace

// Looks at the items table alone, and one row is enough. Values changed in the tables above
// therefore reach an already seeded database only through another call of seed().
bool WorldSeeder::isSeeded(StorageTransaction& tx) {
  SqlRows rows = tx.query("SELECT COUNT(*) FROM items");
  return !rows.empty() && rows[0].integer(0) > 0;
}

// The friend insert at the end pairs accounts in both directions, so a friendship is two rows. The
// six seeded players alone give 6 x 5 = 30 rows, and one real player adds 12. Pairs of two real
// players are left out by the seeded test.
void WorldSeeder::seed(StorageTransaction& tx, int64_t now) {
  // pvp starts at 0 and is missing from the update list, so a value set later survives seeding
  // again.
  for (const ItemRow& item : kItems) {
    tx.execute(
        "INSERT INTO items (id, name, description, price, price_type, pvp) VALUES (?, ?, ?, ?, ?, 0)"
        " ON CONFLICT (id) DO UPDATE SET name = excluded.name, description = excluded.description,"
        " price = excluded.price, price_type = excluded.price_type",
        {int64_t{item.id}, item.name, item.description, int64_t{item.price}, int64_t{item.priceType}});
  }
  for (const PetRow& pet : kPets) {
    tx.execute(
        "INSERT INTO pets (id, name, star, description, atk, hp, special_atk, special_def, weight)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET name = excluded.name,"
        " star = excluded.star, description = excluded.description, atk = excluded.atk, hp = excluded.hp,"
        " special_atk = excluded.special_atk, special_def = excluded.special_def, weight = excluded.weight",
        {int64_t{pet.id}, pet.name, int64_t{pet.star}, pet.description, int64_t{pet.atk}, int64_t{pet.hp},
         int64_t{pet.specialAtk}, int64_t{pet.specialDef}, int64_t{pet.weight}});
  }
  for (const PackRow& pack : kGoldPacks) {
    tx.execute(
        "INSERT INTO gold_packs (id, discount, count, price, extra) VALUES (?, ?, ?, ?, ?)"
        " ON CONFLICT (id) DO UPDATE SET discount = excluded.discount, count = excluded.count,"
        " price = excluded.price, extra = excluded.extra",
        {int64_t{pack.id}, int64_t{pack.discount}, int64_t{pack.count}, int64_t{pack.price}, pack.extra});
  }
  for (const PackRow& pack : kDiamondPacks) {
    tx.execute(
        "INSERT INTO diamond_packs (id, discount, count, price, extra, charge_code) VALUES (?, ?, ?, ?, ?, ?)"
        " ON CONFLICT (id) DO UPDATE SET discount = excluded.discount, count = excluded.count,"
        " price = excluded.price, extra = excluded.extra, charge_code = excluded.charge_code",
        {int64_t{pack.id}, int64_t{pack.discount}, int64_t{pack.count}, int64_t{pack.price}, pack.extra,
         pack.chargeCode});
  }
  // The day number doubles as the id, which is why the conflict branch has no need to update day.
  for (const CheckinRow& day : kCheckin) {
    tx.execute(
        "INSERT INTO checkin_awards (id, day, pictype, gold, diamond, item_id, item_num, pet_id, pet_num)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET pictype = excluded.pictype,"
        " gold = excluded.gold, diamond = excluded.diamond, item_id = excluded.item_id,"
        " item_num = excluded.item_num, pet_id = excluded.pet_id, pet_num = excluded.pet_num",
        {int64_t{day.day}, int64_t{day.day}, int64_t{day.pictype}, int64_t{day.gold}, int64_t{day.diamond},
         int64_t{day.itemId}, int64_t{day.itemNum}, int64_t{day.petId}, int64_t{day.petNum}});
  }
  // Bullet level L costs the price on row L to reach from L - 1; level 9 is the top.
  for (int level = 2; level <= 9; ++level) {
    // Up to level 6 the price is gold, 300 for level 2 rising to 1500 for level 6. From level 7 it
    // is diamonds: 5 x (7 - 5) = 10, then 15 and 20. Level 1 has no row because nothing is paid to
    // reach it.
    tx.execute(
        "INSERT INTO bullet_levels (level, price, price_type) VALUES (?, ?, ?)"
        " ON CONFLICT (level) DO UPDATE SET price = excluded.price, price_type = excluded.price_type",
        {int64_t{level}, int64_t{level <= 6 ? 300 * (level - 1) : 5 * (level - 5)},
         int64_t{level <= 6 ? 0 : 1}});
  }
  // There is a single offer under the fixed id 1, five hearts for 10, so seeding again updates
  // that row instead of adding another.
  tx.execute(
      "INSERT INTO heart_offers (id, count, price) VALUES (1, 5, 10)"
      " ON CONFLICT (id) DO UPDATE SET count = excluded.count, price = excluded.price");
  // These rows are keyed by name, so renaming one leaves the old row in the table. One draw costs
  // 1000 gold, ten cost 30 diamonds.
  const struct {
    const char* name;
    int amount, currency;
  } prices[] = {
      {"lottery_once", 1000, 0}, {"lottery_ten", 30, 1}, {"pet_slot_2", 20, 1}, {"pet_slot_3", 50, 1}};
  for (const auto& price : prices) {
    tx.execute(
        "INSERT INTO prices (name, amount, currency) VALUES (?, ?, ?)"
        " ON CONFLICT (name) DO UPDATE SET amount = excluded.amount, currency = excluded.currency",
        {price.name, int64_t{price.amount}, int64_t{price.currency}});
  }

  AccountStore accounts(tx, now);
  // A player found under platform "seed" keeps the account id, so pets and friendships stay
  // attached. Week scores, level and equipped pet are overwritten, but high_score takes the larger
  // value: a stored 410000 for Lina stays above the 402000 given here.
  for (const SeedPlayer& player : kPlayers) {
    std::optional<Account> existing = accounts.findByPlatform("seed", player.platformId);
    const int64_t id =
        existing ? existing->id : accounts.create("seed", player.platformId, player.nickname, true);
    // Seeding again gives the seeded players their scores for the week that is running.
    tx.execute(
        "UPDATE accounts SET week = ?, week_score = ?, last_week_score = ?, high_score = MAX(high_score, ?),"
        " level = ?, nickname_chosen = 1, equip1 = ? WHERE id = ?",
        {GameRules::weekOf(now), int64_t{player.weekScore}, int64_t{player.lastWeekScore},
         int64_t{player.highScore}, int64_t{player.level}, int64_t{player.pet}, id});
    // An existing row is left as it is, so repeated seeding does not raise the count as
    // Wallet::grantPet() would.
    tx.execute("INSERT INTO account_pets (user_id, pet_id, count) VALUES (?, ?, 1) ON CONFLICT DO NOTHING",
               {id, int64_t{player.pet}});
  }
  // The seeded players are friends of each other and of everyone already playing.
  tx.execute(
      "INSERT INTO friends (user_id, friend_id) SELECT a.id, b.id FROM accounts a, accounts b"
      " WHERE a.id <> b.id AND (a.seeded = 1 OR b.seeded = 1) ON CONFLICT DO NOTHING");
}
