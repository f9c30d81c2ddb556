#pragma once

#include <string>
#include <vector>

// One picture of many: each PNG shrunk to a third, in rows of `columns`, in
// the order given. False (logged) when a picture cannot be read or the sheet
// cannot be written.
bool writeContactSheet(const std::vector<std::string>& pictures, const std::string& path, int columns = 4);
