// The output's tooltip: the core's details of a single, in words.
#pragma once

#include "details/singledetails.h"

#include <QString>
#include <optional>

// What the single is (for ±0, subnormals, infinities and NaN), then one
// labelled line per value, long values continued on indented lines; or, with
// no single, why none is described.
QString singlesummary(const std::optional<tessarin::SingleDetails>& details);
