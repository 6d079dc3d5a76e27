// Unit lexano_translationreader: translations from trans.key and trans.txt.
#pragma once

#include <string>
#include <string_view>

namespace lexano_translationreader {

class TTranslationReader {
public:
    // folder ends with '/'. Available: both trans.key and trans.txt exist in it.
    explicit TTranslationReader(std::string folder);
    bool Available() const { return available_; }
    // The translation list of verb from lang into targetLang ("" when none); with `all`
    // the texts of every matching record are concatenated.
    std::string Lookup(int lang, int targetLang, std::string_view verb, bool all) const;

private:
    std::string folder_;
    bool available_ = false;
};

}  // namespace lexano_translationreader
