#pragma once
#include <string>

class InfoPurchase;

// The shown price of a good sold for real money, from its store product record: "XXXX" without
// one; on "aos" an only-price with a decimal point is shown with its own currency code
// ("USD 4.99"), any other price as "CNY <price>".
std::string storePriceText(const InfoPurchase* product, const std::string& platform);

// The device sells through the Android store, whose product keys and prices the tables give first.
bool sellsOnAndroidStore();

// The leading decimal integer of a price text, 0 when it starts with no number.
int leadingPriceNumber(const std::string& text);

// The number a price column names: "0" itself, else the language text of the key it holds.
int languagePriceNumber(const std::string& key);
