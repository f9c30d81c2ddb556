#pragma once

#include <string>

#include "engine/ui/ListRow.h"

// One row of a scrolling list: a row layout plus the adapter's record of the
// row's named widgets, kept for as long as the row lives.
class BaseListItem : public engine::ui::ListRow {
 public:
  static BaseListItem* create(const std::string& layoutFile) {
    return engine::createAndInit<BaseListItem>(layoutFile);
  }
  bool init(const std::string& layoutFile);

  engine::Ref* getRowData() const { return rowData_.get(); }
  void setRowData(engine::Ref* data) { rowData_ = data; }

 private:
  engine::RefPtr<engine::Ref> rowData_;
};
