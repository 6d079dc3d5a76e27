// The Portuguese imperfect, and the preterite with the three tenses built on its third
// plural: the past subjunctive, the future subjunctive and the simple pluperfect.
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/romance/por/conj_por.h"
#include "languages/romance/por/taiv_por.h"
#include "languages/romance/por/taiv_por_common.h"

namespace Taiv_Por {

namespace {

using namespace common;
using con_triv::ReplaceLast;
using con_triv::RuleFrom;
using con_triv::RuleTo;

bool PluralOneOrTwo(int p) {
    return p == 4 || p == 5;
}

// The first character of s replaced by c ("" stays "").
void SetFirst(TFormString& s, std::string_view c) {
    // Works on bytes: SetFirst("esse", "o") gives "osse".
    if (!s.empty()) s = Cat(c, std::string_view(s).substr(1));
}

// The irregular imperfect stems: púnhamos, éramos, tínhamos, vínhamos.
bool IrregularImperfect(uint8_t t, std::string& stem, Persons& f) {
    // For types other than 55, 69, 72 and 79 this returns false and leaves f as it was. Otherwise
    // every person is the stem with its last `from` replaced, persons 4 and 5 taking the accented
    // form. Type 72 with stem "t" gives "tinh", and "tính" for persons 4 and 5.
    const char* from = nullptr;
    const char* plain = nullptr;
    const char* stressed = nullptr;
    switch (t) {
        case 55:
            from = "p", plain = "punh", stressed = "púnh";
            break;
        case 69:
            if (stem == "sobress") stem = ReplaceLast(stem, "ss", "s");
            from = "s", plain = "er", stressed = "ér";
            break;
        case 72:
            from = "t", plain = "tinh", stressed = "tính";
            break;
        case 79:
            from = "v", plain = "vinh", stressed = "vính";
            break;
        default:
            return false;
    }
    for (int p = 1; p <= 6; ++p)
        f[p] = ReplaceLast(stem, from, PluralOneOrTwo(p) ? stressed : plain);
    return true;
}

}  // namespace

std::string ConjugatePast(TVerbRecord rec) {
    const uint8_t t = rec.VerbType;
    std::string stem = rec.Verb;
    Persons f;
    f.Fill(stem);
    const bool irregular = IrregularImperfect(t, stem, f);
    // Type 75 marks persons 1, 2, 4 and 5 with "_" before any ending is added.
    if (t == 75)
        for (int p : {1, 2, 4, 5}) f[p] = Cat("_", f[p]);
    for (int p = 1; p <= 6; ++p) {
        // Irregular stems take entries 49 to 54 with "*" and vowel stems take 43 to 48 with "+".
        // Class 1 takes 31 to 36, and every other class takes 37 to 42.
        if (irregular)
            f[p] = "*" + Cat(f[p], Ending(48 + p));
        else if (rec.StemFlag)
            f[p] = "+" + Cat(f[p], Ending(42 + p));
        else
            f[p] = Cat(f[p], Ending((rec.ConjugationClass == 1 ? 30 : 36) + p));
        f[p] = Conj_Por::AttachPronoun(f[p], rec.Reflexive, static_cast<uint8_t>(p));
    }
    MarkArchaicSecondPlural(f);
    return Finish(f, t);
}

std::string ConjugatePreterite(TVerbRecord rec) {
    const uint8_t t = rec.VerbType;
    // The type's codes decide between a strong stem and the regular endings. The three derived
    // tenses reuse whatever stems this step builds.
    const TypeCodes codes(t);
    std::string stem = rec.Verb;
    uint8_t c = rec.ConjugationClass;
    if (t == 69 && stem == "sobress") stem = ReplaceLast(stem, "ss", "s");
    if (t == 78) c = 3;  // ver: vi, viu
    const auto AE = [&](std::string_view x, std::string_view e) {
        return Conj_Por::AttachEnding(x, e, c, rec.RuleString);
    };
    const auto AP = [&](std::string_view x, int p) {
        return Conj_Por::AttachPronoun(x, rec.Reflexive, static_cast<uint8_t>(p));
    };

    Persons f;
    f.Fill(stem);
    // Has matches by prefix, so strong is true for "2a", "2b", "2s" and "2g" alike.
    const bool strong = codes.Has("2");
    const bool whole = codes.Has("2s");
    const bool twoAB = codes.Has("2a") || codes.Has("2b");
    if (strong) {
        if (codes.Read("2a")) {
            for (int p = 1; p <= 6; ++p) f[p] = ReplaceLast(stem, RuleFrom, RuleTo);
        }
        if (codes.Read("2b")) {  // tiv-/tev-, pus-/pôs-
            // RuleTo holds a comma list, which is turned into "/" fields. Person 3 takes the
            // second item and every other person the first, as in tiv- and tev-.
            const std::string items = con_triv::SlashForChar(',', RuleTo);
            for (int p = 1; p <= 6; ++p)
                f[p] = ReplaceLast(stem, RuleFrom, con_triv::GetField(items, p == 3 ? 2 : 1));
        }
        if (codes.Read("2s")) {  // fui ... foram
            // The six items give one whole stem per person, and no ending is added.
            const std::string items = con_triv::SlashForChar(',', RuleTo);
            for (int p = 1; p <= 6; ++p)
                f[p] = "*" + ReplaceLast(stem, RuleFrom, con_triv::GetField(items, p));
        } else {
            // Otherwise entries 79 to 84 follow, but with "2g" persons 1 and 3 keep the bare stem.
            const bool bare = codes.Has("2g");  // fiz, fez
            for (int p = 1; p <= 6; ++p)
                f[p] =
                    bare && (p == 1 || p == 3) ? Cat("*", f[p]) : "*" + Cat(f[p], Ending(78 + p));
        }
    } else {
        for (int p = 1; p <= 6; ++p) {
            // A regular stem takes entry 6·c+48+p, so person 1 takes 55 in class 1, 61 in class 2
            // and 67 in class 3. A vowel stem takes 73 with "+" for class 2 person 1. In class 3
            // it takes 72+p with "+", except person 3, which gets no marker. Otherwise it takes
            // 60+p.
            if (!rec.StemFlag)
                f[p] = AE(stem, Ending(6 * c + 48 + p));
            else if (p == 1 && c == 2)
                f[p] = "+" + AE(stem, Ending(73));  // roí
            else if (c == 3)
                f[p] = (p == 3 ? "" : "+") + AE(stem, Ending(72 + p));  // saí, saiu
            else
                f[p] = AE(stem, Ending(60 + p));
        }
    }
    if (t == 20) {  // dei, deu
        f[1] = Cat(f[1], "i");
        f[3] = Cat(f[3], "u");
    }
    if (t == 75)
        for (int p : {1, 2, 4, 5}) f[p] = Cat("_", f[p]);
    if (t == 79) {  // vim, veio
        f[1] = ReplaceLast(f[1], "e", "m");
        f[3] = ReplaceLast(f[3], "e", "io");
    }

    // Only Variant 0 with SubTense 1 is the preterite itself; every other combination is built on
    // its third plural.
    const bool preterite = rec.Variant == 0 && rec.SubTense == 1;
    if (preterite) {
        for (int p = 1; p <= 6; ++p) f[p] = AP(f[p], p);
    } else {
        // The base: the third plural without "ram" (fala-, tive-, fo-).
        const std::string base(DropLast(f[6], 3));
        const bool future = rec.SubTense == 1;
        Persons tail;
        for (int p = 1; p <= 6; ++p) {
            TFormString& e = tail[p];
            std::string stemPart = base;
            // Persons 4 and 5, and every person of the future subjunctive, drop the base's last
            // letter, and the tail supplies a letter in its place. The other persons keep that
            // letter and instead lose the tail's first letter further down.
            if (PluralOneOrTwo(p) || future) stemPart = std::string(DropLast(stemPart, 1));
            // The future subjunctive strips "+" from the stem and builds the tail from the
            // infinitive ending ("er" for type 79) plus entries 133 to 138. A class 3 vowel stem
            // gets "ír" in persons 2 and 6, with "+" moved to the front.
            if (future) {
                std::string plain;
                for (char ch : stemPart)
                    if (ch != '+') plain += ch;
                stemPart = plain;
                e = t == 79 ? "er" : std::string(Conj_Por::InfinitiveEnding(c));
                if ((p == 2 || p == 6) && c == 3 && rec.StemFlag) {  // saíres, saírem
                    e = con_triv::AddAcute(std::string_view(e).substr(0, 1), 1) + "r";
                    stemPart = "+" + stemPart;
                }
                e = Cat(e, Ending(132 + p));
            } else if (rec.Variant == 1) {
                e = Ending(6 * c + 84 + p);
            } else {
                e = Ending(6 * c + 102 + p);
            }
            // A "2s" type makes the tail begin with "o", as in fosse and for.
            if (whole) SetFirst(e, "o");  // fosse, for
            if (!future && !PluralOneOrTwo(p) && !e.empty())
                e = std::string(std::string_view(e).substr(1));
            f[p] = stemPart;
        }
        // Outside the future, a "2a" or "2b" type puts "é" at the head of the tails of persons 4
        // and 5, and a "2s" type puts "ô".
        if (!future) {
            if (twoAB) {
                SetFirst(tail[4], "é");  // tivéssemos
                SetFirst(tail[5], "é");
            } else if (whole) {
                SetFirst(tail[4], "ô");  // fôssemos
                SetFirst(tail[5], "ô");
            }
        }
        // The pronoun attaches to the tail alone, before the tail is joined to the stem.
        for (int p = 1; p <= 6; ++p) f[p] = Cat(f[p], AP(tail[p], p));
    }
    MarkArchaicSecondPlural(f);

    // Type 6 puts before each form an alternative made from the form's unmarked text with "ouv"
    // turned into "az". Person 5 gets "½" on it. Preterite persons 1 and 3 get "i" and "eu" for
    // the last "e". SubTense 0 persons 4 and 5 get "ê" for "é".
    if (t == 6) {  // aprazi;aprouve
        for (int p = 1; p <= 6; ++p) {
            std::string u = ReplaceLast(con_triv::StripMarkers(f[p]), "ouv", "az");
            if (p == 5) u = "½" + u;
            if (preterite && p == 1) u = ReplaceLast(u, "e", "i");
            if (preterite && p == 3) u = ReplaceLast(u, "e", "eu");
            if (rec.SubTense == 0 && PluralOneOrTwo(p)) u = ReplaceLast(u, "é", "ê");
            f[p] = u + ";" + std::string(f[p]);
        }
    }
    return Finish(f, t);
}

}  // namespace Taiv_Por
