#include "account/UserData.h"

UserData* UserData::shareUserData() {
  static UserData* instance = [] {
    auto* data = new UserData();  // lives for the whole run
    data->init();
    return data;
  }();
  return instance;
}
