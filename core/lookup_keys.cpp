// The shared strategies by which a language stores its reflexive verbs under a further
// spelling; descriptors point at them (LanguageModule::lookupKeys).
#include <initializer_list>

#include "core/language_module.h"

namespace lexano {

void LookupKey::Build(std::string_view a, std::string_view b, std::string_view c) {
    length_ = 0;
    for (std::string_view part : {a, b, c}) {
        part = part.substr(0, sizeof(buffer_) - length_);  // never past the buffer
        for (char ch : part) buffer_[length_++] = ch;
    }
    present_ = true;
}

void KeysVerbAffix(std::string_view verb, std::string_view affix, LookupKeys& keys) {
    keys.first.Build(verb, affix);
}

void KeysAffixVerb(std::string_view verb, std::string_view affix, LookupKeys& keys) {
    keys.first.Build(affix, verb);
}

void KeysStemAffix(std::string_view verb, std::string_view affix, LookupKeys& keys) {
    keys.first.Build(verb.substr(0, verb.empty() ? 0 : verb.size() - 1), affix);
}

void KeysAffixBlankVerb(std::string_view verb, std::string_view affix, LookupKeys& keys) {
    keys.first.Build(affix, " ", verb);
}

void KeysAffixVerbOrElided(std::string_view verb, std::string_view affix, LookupKeys& keys) {
    keys.first.Build(affix, verb);
    keys.second.Build("s'", verb);
}

}  // namespace lexano
