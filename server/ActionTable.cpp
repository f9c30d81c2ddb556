#include "ActionTable.h"

#include "AccountActions.h"

ActionTable ActionTable::standard() {
  ActionTable table;
  AccountActions::registerAll(table);
  return table;
}
