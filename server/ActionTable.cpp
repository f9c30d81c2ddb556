#include "ActionTable.h"

#include "AccountActions.h"
#include "GameActions.h"
#include "HeartActions.h"
#include "InboxActions.h"
#include "PetActions.h"
#include "ShopActions.h"
#include "SocialActions.h"

ActionTable ActionTable::standard() {
  ActionTable table;
  AccountActions::registerAll(table);
  GameActions::registerAll(table);
  SocialActions::registerAll(table);
  HeartActions::registerAll(table);
  InboxActions::registerAll(table);
  ShopActions::registerAll(table);
  PetActions::registerAll(table);
  return table;
}
