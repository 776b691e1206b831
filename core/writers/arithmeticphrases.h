// The arithmetic's working in the books' words: 对阶, 尾数加减, 规格化 (左规,
// 右规), 舍入, 溢出判断; every Chinese text of it is in arithmeticphrases.cpp.
#pragma once

#include "arithmetic/arithmetic.h"
#include "writers/document.h"

namespace tessarin {

Document phrase(const ArithmeticWorking& working);

// The operation's sign as the working writes it: + - × ÷.
Text operationsign(Operation operation);

} // namespace tessarin
