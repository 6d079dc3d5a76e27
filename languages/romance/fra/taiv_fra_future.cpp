// The French future and conditional, and the nominal forms: infinitive, present participle
// and past participle.
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "core/short_string.h"
#include "languages/romance/fra/conj_fra.h"
#include "languages/romance/fra/taiv_fra.h"
#include "languages/romance/fra/taiv_fra_common.h"

namespace Taiv_Fra {

namespace {

using namespace common;

bool Between(int type, int first, int last) {
    return type >= first && type <= last;
}

// The future stem: recevr-, rendr-, the infinitive.
std::string FutureStem(std::string_view infinitive, int type) {
    // For types 52 to 62 and 116, the last "oir" becomes "r", so "recevoir" gives "recevr", and
    // "*" is added to the front through Marked.
    if (Between(type, 52, 62) || type == 116) return Marked("*", ReplaceLast(infinitive, "oir", "r"));
    // For types 73 to 115, 121 and 124, the final "e" is dropped, so "rendre" gives "rendr".
    if (Between(type, 73, 115) || type == 121 || type == 124) return ReplaceLast(infinitive, "e", "");
    if (type == 125 || type == 126) return Marked("*", ReplaceLast(infinitive, "oir", ""));
    // For every other type the whole infinitive is the stem, so "parler" takes the endings
    // directly.
    return std::string(infinitive);
}

// The vowel of the past participle when the type's codes give no "4a".
std::string_view ParticipleVowel(int type) {
    // Each type from 1 to 126 lands in exactly one of these three branches; only type 0 or a
    // number outside that range gets the empty vowel.
    if (Between(type, 1, 31) || type == 117 || type == 118 || type == 123) return "é";
    if (Between(type, 32, 51) || type == 119 || type == 122) return "i";
    if (Between(type, 52, 116) || type == 120 || type == 121 || Between(type, 124, 126)) return "u";
    return {};
}

// Writes into the shared WorkText and returns a copy of it, so whatever a caller had left in
// WorkText is lost.
std::string OneField(std::string_view text) {
    WorkText.assign(text);
    WorkText += '/';
    return WorkText;
}

}  // namespace

std::string ConjugateFuture(TVerbRecord rec) {
    const int type = rec.VerbType;
    const TypeCodes codes(type);
    std::string stem = FutureStem(rec.Verb, type);
    // A "5a" code edits the stem built above. For type 2, FutureStem gives "être", {être>ser}
    // turns it into "ser", and "*" goes in front.
    if (codes.Read("5a")) {
        stem = Marked("*", ReplaceLast(stem, RuleFrom, RuleTo));
    } else if (type == 19 && codes.Read("1a")) {
        // mener: the present's mène- + "r" (mènerai); no single replacement of the
        // infinitive serves every consonant before the "e".
        stem = ReplaceLast(Conj_Fra::Stem(rec.Verb, type), RuleFrom, RuleTo) + "er";
    }
    // SubTense 0 (the conditional) takes ending entries 37 to 42, and any other SubTense (the
    // future) takes entries 67 to 72.
    const int base = rec.SubTense == 0 ? 36 : 66;
    // Reading "5x" overwrites the RuleFrom and RuleTo that "5a" or "1a" left behind, so it has to
    // come after the stem is finished.
    const bool alternative = codes.Read("5x");
    for (int p = 1; p <= 6; ++p) {
        PersonForms[p] = stem + Ending(base + p);
        if (alternative)
            PersonForms[p] = PersonForms[p] + ";" +
                             ReplaceLast(StripMarkers(PersonForms[p]), RuleFrom, RuleTo);
        if (type == 51) {  // ouïrai;orrai;oirai
            const std::string field = PersonForms[p];
            PersonForms[p] = field + ";" + ReplaceLast(field, "uï", "r*") + ";" +
                             ReplaceLast(field, "uï", "i*");
        }
    }
    // Assembles the six fields from PersonForms 1 to 6, all of which the loop has just set.
    return JoinPersons(6);
}

std::string BuildInfinitive(TVerbRecord rec) {
    std::string text(rec.Verb);
    // The verb's own "0a" code rewrites the infinitive, and "0b" appends its to-text as a second
    // form after ";".
    if (ReadOwn("0a", rec.RuleString)) text = ReplaceLast(text, RuleFrom, RuleTo);
    if (ReadOwn("0b", rec.RuleString)) text = text + ";" + std::string(RuleTo);
    return OneField(text);
}

std::string BuildPresentParticiple(TVerbRecord rec) {
    const int type = rec.VerbType;
    // Derives the form from the sixth person of the imperfect: "parlaient" becomes "parlant".
    // ConjugatePast also overwrites the shared work state, and only the text before the first ";"
    // is kept.
    const std::string imperfect = ConjugatePast(rec);
    std::string text(FirstAlternative(con_triv::GetField(imperfect, 6)));
    text = ReplaceLast(text, "aient", "ant");
    switch (type) {
        case 1:  // ayant
            text = Marked("*", ReplaceLast(text, "v", "y"));
            break;
        case 46:  // faillissant;faillant
            text = text + ";*" + ReplaceLast(text, "iss", "*");
            break;
        case 51:  // oyant
            text = ReplaceLast(text, "uïss", "y");
            break;
        case 59:  // sachant
            text = ReplaceLast(text, "v", "*ch");
            break;
        case 65:  // asseyant;assoyant
            text = text + ";" + ReplaceLast(text, "e", "o");
            break;
        case 70:
        case 71:
        case 72:  // échéant
            text = Marked("*", ReplaceLast(text, "oy", "é"));
            break;
        default:
            break;
    }
    // The verb's own "6a" code replaces the whole result with its to-text.
    if (ReadOwn("6a", rec.RuleString)) text = RuleTo;
    return OneField(text);
}

std::string BuildPastParticiple(TVerbRecord rec) {
    const int type = rec.VerbType;
    const TypeCodes codes(type);
    // Cuts the stem, then either applies the type's "4a" code or appends the group vowel: "parler"
    // with a group-1 type gives "parl" + "é".
    std::string text(Conj_Fra::Stem(rec.Verb, type));
    if (codes.Read("4a")) {
        text = ReplaceLast(text, RuleFrom, RuleTo);
    } else {
        text += ParticipleVowel(type);
    }
    // The verb's own "4a" replaces the whole participle, and "4b" appends a second form after ";".
    if (ReadOwn("4a", rec.RuleString)) text = RuleTo;
    if (ReadOwn("4b", rec.RuleString)) text = text + ";" + std::string(RuleTo);
    if (rec.Reflexive == 1) text = Marked("_", text);  // the participle alone has no use
    // Builds the single field in a local string, so unlike OneField it leaves WorkText untouched.
    std::string out = text;
    out += '/';
    return out;
}

}  // namespace Taiv_Fra
