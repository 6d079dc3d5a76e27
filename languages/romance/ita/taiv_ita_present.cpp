// The Italian present, indicative and subjunctive built together: the type's person rules
// change the stems in a fixed order, the endings of the class follow, then the built-in
// cases of single types.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "core/short_string.h"
#include "languages/romance/ita/conj_ita.h"
#include "languages/romance/ita/taiv_ita.h"
#include "languages/romance/ita/taiv_ita_common.h"
#include "languages/shared/module_steps.h"

namespace Taiv_Ita {

namespace {

using namespace common;
using con_triv::StripMarkers;

// A field of the present: at most 36 characters, cut on every store.
using Field = lexano::ShortString<36>;

struct Mood {
    Field p[7];  // persons 1 to 6
    Field& operator[](int i) { return p[i]; }
    const Field& operator[](int i) const { return p[i]; }
};

// Persons as bits: bit p stands for person p.
constexpr uint8_t Persons(std::initializer_list<int> ps) {
    uint8_t mask = 0;
    for (int p : ps) mask = static_cast<uint8_t>(mask | (1u << p));
    return mask;
}
constexpr uint8_t kAll = Persons({1, 2, 3, 4, 5, 6});
constexpr uint8_t kStressed = Persons({1, 2, 3, 6});

struct PersonRule {
    std::string_view key;
    uint8_t indicative;
    uint8_t subjunctive;
};
// Applied in this order: a later rule sees what an earlier one left (type 21: "1j" puts
// "gli" in before "1m" turns "o" into "uo").
constexpr PersonRule kPersonRules[] = {
    {"1a", kStressed, kStressed},
    {"1c", Persons({6}), Persons({6})},
    {"1e", Persons({4}), Persons({4, 5})},
    {"1f", Persons({1, 6}), 0},
    {"1g", 0, kStressed},
    {"1j", Persons({1, 4, 6}), kAll},
    {"1i", Persons({4, 5}), Persons({4, 5})},
    {"1k", Persons({1, 6}), kStressed},
    {"1m", Persons({2, 3}), 0},
    {"1n", Persons({2, 4}), kAll},
};

bool Has(uint8_t mask, int p) {
    return (mask >> p) & 1u;
}

// Entry of the indicative ending of class c (class 0 gives numbers of 0 and below).
int IndicativeEntry(int c, int p) {
    return 6 * c + p - 6;
}
// Entry of the subjunctive ending; 0 (no ending) for class 0.
int SubjunctiveEntry(int c, int p) {
    if (c == 1) return 18 + p;
    return c == 2 || c == 3 ? 24 + p : 0;
}

class Present {
public:
    Present(const TVerbRecord& rec, const TypeCodes& codes)
        : stem_(rec.Verb), c_(rec.ConjugationClass), codes_(codes), plain_(codes.Has("1d")) {}

    void Build(uint8_t type) {
        if (codes_.Read("1h")) stem_ = ReplaceLast(stem_, RuleFrom, RuleTo).substr(0, 30);
        for (int p = 1; p <= 6; ++p) I[p] = S[p] = stem_;
        if (codes_.Has("1")) ApplyPersonRules();
        if (!codes_.Has("1s"))
            for (int p = 1; p <= 6; ++p) I[p] = Join(I[p], Ending(IndicativeEntry(c_, p)));
        if (!codes_.Has("1t"))
            for (int p = 1; p <= 6; ++p) S[p] = Join(S[p], Ending(SubjunctiveEntry(c_, p)));
        if (codes_.Read("1b")) {
            const std::string second = ReplaceLast(stem_, RuleFrom, RuleTo);
            // The field with its second stem is stored (and cut) before the ending joins it.
            for (int p : kStemStressed) {
                I[p] = WithAlternative(I[p], second);
                I[p] = Join(I[p], Ending(IndicativeEntry(c_, p)));
                S[p] = WithAlternative(S[p], second);
                S[p] = Join(S[p], Ending(SubjunctiveEntry(c_, p)));
            }
        }
        BuiltIn(type);
    }

    Mood I, S;

private:
    std::string Join(std::string_view field, std::string_view ending) const {
        if (plain_) return std::string(field) + std::string(ending);
        return Conj_ita::AttachEnding(field, ending, c_);
    }

    void ApplyPersonRules() {
        for (const PersonRule& rule : kPersonRules) {
            if (!codes_.Read(rule.key)) continue;
            for (int p = 1; p <= 6; ++p) {
                if (Has(rule.indicative, p)) I[p] = ReplaceLast(I[p], RuleFrom, RuleTo);
                if (Has(rule.subjunctive, p)) S[p] = ReplaceLast(S[p], RuleFrom, RuleTo);
            }
        }
        // Whole irregular persons (essere, avere): the from-part gives way to item p.
        WholePersons("1s", I);
        WholePersons("1t", S);
    }

    void WholePersons(std::string_view key, Mood& mood) const {
        if (!codes_.Read(key)) return;
        for (int p = 1; p <= 6; ++p)
            mood[p] = Marked("*", ReplaceLast(mood[p], RuleFrom, ListItem(RuleTo, p)));
    }

    // field := field + ";" + alternative.
    static void Append(Field& field, std::string_view alternative) {
        field = WithAlternative(field, alternative);
    }
    // The field with from replaced by to.
    static std::string R(std::string_view field, std::string_view from, std::string_view to) {
        return ReplaceLast(field, from, to);
    }
    std::string StemWith(int entry) const { return stem_ + Ending(entry); }

    void BuiltIn(uint8_t type);

    std::string stem_;
    uint8_t c_;
    const TypeCodes& codes_;
    bool plain_;
};

void Present::BuiltIn(uint8_t type) {
    switch (type) {
        case 2:  // riavere: rià, riànno
            if (stem_ != "riav") break;
            I[1] = R(I[1], "ho", "ò");
            for (int p = 2; p <= 6; ++p) I[p] = R(I[p], "ha", "à");
            break;
        case 19:
        case 116:
            // inviare: inviamo, not "inviiamo"
            I[4] = Marked("+", R(I[4], "ii", "i"));
            S[4] = Marked("+", R(S[4], "ii", "i"));
            S[5] = Marked("+", R(S[5], "ii", "i"));
            if (type == 19) break;
            // 116: the old spelling with "j" beside each form in "i"
            for (int p : {1, 4, 6}) Append(I[p], R(I[p], "i", "j"));
            for (int p : kStemStressed) Append(S[p], R(S[p], "i", "j"));
            for (int p : {4, 5}) Append(S[p], StripMarkers(R(S[p], "i", "ri")));
            break;
        case 20:
            I[1] = Marked("*", stem_ + "èo");
            for (int p = 1; p <= 3; ++p) S[p] = Marked("*", stem_ + "èa");
            break;
        case 22:
        case 99:  // fare and its compounds: fo;faccio, fai, fa, fate, fanno
            if (type == 22) I[1] = WithAlternative(StemWith(1), I[1]);
            I[2] = Marked("*", R(I[2], "i", "ai"));
            I[3] = StripMarkers(R(I[3], "e", "a"));
            // rifà, disfà: the compounds write the stressed final vowel
            if (type == 99) I[3] = R(I[3], "a", "à");
            I[5] = StripMarkers(R(I[5], "et", "at"));
            I[6] = Marked("*", R(I[6], "ccio", "n"));
            break;
        case 23:
            for (Field* f : {&I[1], &I[6], &S[1], &S[2], &S[3], &S[6]})
                Append(*f, R(*f, "l", "g*"));
            break;
        case 24:  // studiare: studi, studiamo
            I[2] = Marked("+", R(I[2], "ii", "i"));
            I[4] = Marked("+", R(I[4], "ii", "i"));
            for (int p = 1; p <= 6; ++p) S[p] = Marked("+", R(S[p], "ii", "i"));
            break;
        case 29:
            Append(I[3], StemWith(15));
            break;
        case 62:  // andare: vado;vo, vai, va, vanno; vada
            for (int p : kStemStressed) S[p] = R(S[p], "i", "a");
            Append(I[1], R(StripMarkers(I[1]), "ad", "*"));
            I[2] = R(I[2], "d", "");
            I[3] = R(I[3], "da", "");
            I[6] = R(I[6], "da", "n");
            break;
        case 65:  // coprire: copro;cuopro
            if (EndsWith(stem_, "copr")) Append(I[1], R(I[1], "co", "*cuo"));
            break;
        case 71:
        case 85:
        case 104:  // dire: dite, not "dicete"
            I[5] = R(StripMarkers(I[5]), "ic", "");
            break;
        case 72:  // bere: bevo from 'b*ev', the rest without "ve"
            if (stem_ == "b*ev") break;
            for (int p = 1; p <= 6; ++p) {
                I[p] = R(StripMarkers(I[p]), "ve", "");
                S[p] = R(StripMarkers(S[p]), "ve", "");
            }
            break;
        case 77:
            for (int p : kStemStressed) {
                Append(I[p], Marked("*", R(I[p], "pi", "pisc")));
                Append(S[p], Marked("*", R(S[p], "pi", "pisc")));
            }
            // compiamo, compiate: the subjunctive plurals lose the doubled i as well
            for (Field* f : {&I[2], &I[4], &S[4], &S[5]}) *f = R(*f, "ii", "i");
            break;
        case 84:  // dare: dai, dà, danno; dia
            I[2] = R(I[2], "i", "*ai");
            I[3] = R(I[3], "a", "*à");
            I[6] = R(I[6], "a", "*àn");
            for (int p : kStemStressed) S[p] = R(S[p], "i", "*ia");
            break;
        case 89:  // dolere: dogliamo beside doliamo
            for (Field* f : {&I[4], &S[4], &S[5]}) Append(*f, Marked("*", R(*f, "l", "gl")));
            break;
        case 90:  // dovere: devo;debbo, devono;debbono
            I[1] = Marked("*devo;", I[1]);
            I[6] = Marked("*devono;", I[6]);
            break;
        case 109:
            Append(I[1], Marked("+", R(I[1], "c", "ci")));
            for (int p : kStemStressed) Append(S[p], Marked("+", R(S[p], "c", "ci")));
            break;
        case 115: {
            const std::string first = I[1];
            I[1] = WithAlternative(WithAlternative(first, R(first, "oc", "uoc")), StemWith(1));
            for (Field* f : {&I[6], &S[1], &S[6]}) Append(*f, R(*f, "oc", "uoc"));
            for (int p : kStemStressed) Append(S[p], StemWith(24 + p));
            break;
        }
        case 117:
            for (int p : {4, 5}) {
                I[p] = WithAlternative(StemWith(6 + p), I[p]);
                S[p] = WithAlternative(StemWith(24 + p), S[p]);
            }
            Append(I[1], Marked("*", R(I[1], "uo", "o")));
            break;
        case 123:  // potere: può
            I[3] = R(I[3], "oe", "ò");
            break;
        case 133:  // assalire: assalgo;assalisco
            if (stem_ != "assal") break;
            for (int p : kStemStressed) {
                Append(I[p], Marked("*", stem_ + "isc" + Ending(12 + p)));
                Append(S[p], Marked("*", stem_ + "isc" + Ending(24 + p)));
            }
            break;
        case 134:  // sapere: so, sai, sa
            for (Field* f : {&I[4], &S[4], &S[5]}) *f = R(*f, "ii", "i");
            I[1] = Marked("*", R(stem_, "ap", "") + Ending(7));
            I[2] = Marked("*", R(I[2], "p", ""));
            I[3] = Marked("*", R(I[3], "pe", ""));
            // sanno: the "1j" stem would give "sappiono", which the language does not have
            I[6] = Marked("*", R(stem_, "ap", "") + "anno");
            break;
        case 135:
        case 146:
        case 159:  // scegliere: scegli
            I[2] = R(I[2], "ii", "+i");
            break;
        case 138: {  // sedere: siedo;seggo
            const std::string gg = Marked("*", R(stem_, "d", "gg"));
            for (int p : {1, 6}) Append(I[p], gg + Ending(6 + p));
            for (int p : kStemStressed) Append(S[p], gg + Ending(24 + p));
            if (stem_ != "possed") break;
            for (int p : kStemStressed) {
                S[p] = WithAlternative(StemWith(24 + p), S[p]);
                I[p] = WithAlternative(StemWith(6 + p), I[p]);
            }
            break;
        }
        case 139:
            I[1] = WithAlternative(StemWith(1), I[1]);
            I[2] = WithAlternative(StemWith(2), Marked("*", R(I[2], "i", "ai")));
            I[3] = StemWith(3);
            I[4] = WithAlternative(StemWith(4), I[4]);
            I[5] = StripMarkers(R(I[5], "et", "at"));
            I[6] = WithAlternative(StemWith(6), Marked("*", R(I[6], "ccio", "n")));
            for (int p = 1; p <= 6; ++p) S[p] = WithAlternative(StemWith(18 + p), S[p]);
            break;
        case 142:  // stare: stai, stanno; stia
            for (int p : kStemStressed) S[p] = R(S[p], "i", "*ia");
            I[2] = R(I[2], "i", "*ai");
            I[6] = R(I[6], "n", "*nn");
            break;
        case 148:  // trarre: traggo
            for (int p : {2, 3}) Append(I[p], R(I[p], "ra", "*ragg"));
            for (Field* f : {&I[4], &S[4], &S[5]}) {
                const std::string was = *f;
                Append(*f, R(was, "ra", "*ragg"));
                Append(*f, R(was, "ra", "*raggh"));
            }
            break;
        case 151:  // valere: vagliamo beside valiamo
            if (!EndsWith(stem_, "val")) break;
            for (Field* f : {&I[4], &S[4], &S[5]}) {
                const std::string was = *f;
                Append(*f, R(was, "i", "ghi*"));
                Append(*f, R(was, "l", "*gl"));
            }
            for (Field* f : {&I[6], &S[1], &S[2], &S[3], &S[6]}) Append(*f, R(*f, "lg", "gli*"));
            break;
        case 152:  // vedere: veggo beside vedo
            for (Field* f : {&I[1], &I[6], &S[1], &S[2], &S[3], &S[6]})
                Append(*f, R(*f, "d", "*gg"));
            break;
        case 156: {  // volere: voglio;vo';½vuò
            const std::string first = I[1];
            I[1] = WithAlternative(WithAlternative(first, R(first, "o*glio", "*ò")),
                                   R(first, "o*glio", "½uò"));
            I[3] = R(I[3], "o", "ol");
            break;
        }
        case 162:
            for (int p : {1, 4, 6}) Append(I[p], Conj_ita::AttachEnding(stem_, Ending(6 + p), 2));
            for (int p = 1; p <= 6; ++p)
                Append(S[p], Conj_ita::AttachEnding(stem_, Ending(24 + p), 2));
            break;
        default:
            break;
    }
}

}  // namespace

std::string ConjugatePresent(TVerbRecord rec) {
    const TypeCodes codes(rec.VerbType);
    Present present(rec, codes);
    present.Build(rec.VerbType);
    const Mood& mood = rec.Variant == 1 ? present.S : present.I;
    for (int p = 1; p <= 6; ++p) con_triv::PersonForms[p] = mood[p];
    return Module_steps::JoinPersons(6);
}

}  // namespace Taiv_Ita
