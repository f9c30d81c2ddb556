#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// A value bound to or read from a statement: null, an integer or a text.
using SqlValue = std::variant<std::monostate, int64_t, std::string>;
using SqlArgs = std::vector<SqlValue>;

// One result row, read by column index. It is a view into the SqlRows it
// came from and lives no longer than they do.
class SqlRow {
 public:
  SqlRow(const SqlValue* values, std::size_t count) : values_(values), count_(count) {}

  int64_t integer(std::size_t column) const {
    if (column >= count_) return 0;
    if (const int64_t* value = std::get_if<int64_t>(&values_[column])) return *value;
    return 0;
  }
  int number(std::size_t column) const { return static_cast<int>(integer(column)); }
  std::string text(std::size_t column) const {
    if (column >= count_) return {};
    if (const std::string* value = std::get_if<std::string>(&values_[column])) return *value;
    if (const int64_t* value = std::get_if<int64_t>(&values_[column])) return std::to_string(*value);
    return {};
  }
  // text(column) written into `out`, reusing its storage rather than
  // handing over a copy.
  void textInto(std::size_t column, std::string& out) const {
    const std::string* value = column < count_ ? std::get_if<std::string>(&values_[column]) : nullptr;
    if (value) {
      out.assign(*value);
    } else {
      out = text(column);
    }
  }
  bool isNull(std::size_t column) const {
    return column >= count_ || std::holds_alternative<std::monostate>(values_[column]);
  }

 private:
  const SqlValue* values_;
  std::size_t count_;
};

// The rows of a query, their values held in one block row after row, so that
// a row costs no allocation of its own.
class SqlRows {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = SqlRow;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = SqlRow;

    const_iterator(const SqlValue* at, std::size_t columns) : at_(at), columns_(columns) {}
    SqlRow operator*() const { return SqlRow(at_, columns_); }
    const_iterator& operator++() {
      at_ += columns_;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }
    bool operator!=(const const_iterator& other) const { return at_ != other.at_; }

   private:
    const SqlValue* at_;
    std::size_t columns_;
  };

  SqlRows() = default;
  // Takes the columns of each row in turn; the count of values is a multiple of `columns`.
  SqlRows(std::size_t columns, std::vector<SqlValue> values)
      : columns_(columns), values_(std::move(values)) {}

  bool empty() const { return values_.empty(); }
  std::size_t size() const { return columns_ ? values_.size() / columns_ : 0; }
  SqlRow operator[](std::size_t row) const { return SqlRow(values_.data() + row * columns_, columns_); }
  SqlRow at(std::size_t row) const {
    if (row >= size()) throw std::out_of_range("no such row");
    return (*this)[row];
  }
  const_iterator begin() const { return const_iterator(values_.data(), columns_); }
  const_iterator end() const { return const_iterator(values_.data() + values_.size(), columns_); }

 private:
  std::size_t columns_ = 0;
  std::vector<SqlValue> values_;
};
