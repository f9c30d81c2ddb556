#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// A value bound to or read from a statement: null, an integer or a text.
using SqlValue = std::variant<std::monostate, int64_t, std::string>;
using SqlArgs = std::vector<SqlValue>;

// One result row, read by column index.
class SqlRow {
 public:
  explicit SqlRow(std::vector<SqlValue> values) : values_(std::move(values)) {}

  int64_t integer(std::size_t column) const {
    if (column >= values_.size()) return 0;
    if (const int64_t* value = std::get_if<int64_t>(&values_[column])) return *value;
    return 0;
  }
  int number(std::size_t column) const { return static_cast<int>(integer(column)); }
  std::string text(std::size_t column) const {
    if (column >= values_.size()) return {};
    if (const std::string* value = std::get_if<std::string>(&values_[column])) return *value;
    if (const int64_t* value = std::get_if<int64_t>(&values_[column])) return std::to_string(*value);
    return {};
  }
  bool isNull(std::size_t column) const {
    return column >= values_.size() || std::holds_alternative<std::monostate>(values_[column]);
  }

 private:
  std::vector<SqlValue> values_;
};

using SqlRows = std::vector<SqlRow>;
