#pragma once
// How the game shows numbers: integers in plain decimal, floats in their shortest decimal form
// (95 shows as "95", fifty and a half as "50.5"), a value and its maximum joined by " / ".

#include <string>

namespace fen {

std::string formatNumber(int value);
std::string formatNumber(float value);
std::string formatPair(float value, float maximum);
std::string formatPair(int value, int maximum);

}  // namespace fen
