/*
 * Holds one configuration text unchanged and converts it anew on each numeric or boolean read;
 * text without a leading number, such as "abc", reads as 0.
 */
#include "config/XmlText.h"

#include <cstdlib>

XmlText* XmlText::create(const std::string& text) { return engine::createAndInit<XmlText>(text); }

bool XmlText::init(const std::string& text) {
  text_ = text;
  return true;
}

int XmlText::intValue() const { return std::atoi(text_.c_str()); }

float XmlText::floatValue() const { return static_cast<float>(std::atof(text_.c_str())); }

double XmlText::doubleValue() const { return std::atof(text_.c_str()); }

bool XmlText::boolValue() const { return text_ == "TRUE" || text_ == "true" || text_ == "True"; }
