// The Portuguese present (indicative and subjunctive) and the imperative built from it.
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
using con_triv::StripMarkers;

// The stressed persons as a list for loops; IsStressed below tests the same four.
constexpr int kStressed[4] = {1, 2, 3, 6};

bool IsStressed(int p) {
    return p == 1 || p == 2 || p == 3 || p == 6;
}

// One call of the present: the stems, the type's stem keys, the endings, the built-in case
// of the type, the options and the pronouns.
class Present {
public:
    // Fetches the type's codes once. c_ is not const because estar switches to class 2 between the
    // indicative and the subjunctive endings.
    explicit Present(const TVerbRecord& rec)
        : rec_(rec),
          codes_(rec.VerbType),
          t_(rec.VerbType),
          c_(rec.ConjugationClass),
          stem_(rec.Verb),
          brazil_(Conj_Por::Brazil()) {}

    // Each step works on what the one before it left. First come the stems, then the stem keys,
    // then the endings, skipped when "1s" or "1t" already gave whole forms. Then come the type's
    // built-in case, the single-form fixes, the archaic mark and the pronouns. Both moods are
    // built, and Variant picks which one is returned.
    std::string Build() {
        Stems();
        StemKeys();
        if (!codes_.Has("1s")) IndicativeEndings();
        // Set after the indicative endings, so only the subjunctive takes class 2 endings.
        if (t_ == 31) c_ = 2;  // estar: esteja
        if (!codes_.Has("1t")) SubjunctiveEndings();
        BuiltIn();
        // parar gets "pára" in indicative person 3, for class 1 only.
        if (stem_ == "par" && c_ == 1) i_[3] = "+pára";
        if (codes_.Has("1g")) i_[3] = Cat("*", stem_);
        // The subjunctive's person 1 is a copy of person 3, so it carries every change made to
        // person 3 up to here.
        s_[1] = s_[3];
        if (con_triv::OptPorArcaico) {
            i_[5] = Cat("½", i_[5]);
            s_[5] = Cat("½", s_[5]);
        }
        if (rec_.Reflexive) Pronouns();
        return Finish(rec_.Variant ? s_ : i_, t_);
    }

private:
    std::string AE(std::string_view x, std::string_view e) const {
        return Conj_Por::AttachEnding(x, e, c_, rec_.RuleString);
    }
    std::string AP(std::string_view x, int p) const {
        return Conj_Por::AttachPronoun(x, rec_.Reflexive, static_cast<uint8_t>(p));
    }
    // x;y, or "+"y;x (P), or "+"y alone, by the option brazil (1, 2, 3).
    std::string Norms(std::string_view x, std::string_view y, std::string_view mark = "+",
                      std::string_view secondMark = "") const {
        // With x "apoio" and y "apóio", brazil 1 gives "apoio;+apóio (B)" and brazil 2 gives
        // "+apóio;apoio (P)". Any other value, 0 included, gives "+apóio"; the callers test brazil
        // 0 themselves before calling.
        switch (brazil_) {
            case 1:
                return std::string(x) + ";" + std::string(mark) + std::string(y) + " (B)";
            case 2:
                return std::string(mark) + std::string(y) + ";" + std::string(secondMark) +
                       std::string(x) + " (P)";
            default:
                return std::string(mark) + std::string(y);
        }
    }

    void Stems() {
        // Types 1, 57 and 70 mark person 1 with "_". The subjunctive is filled from that person 1,
        // so all six of its persons carry the same mark.
        i_.Fill(stem_);
        if (t_ == 1 || t_ == 57 || t_ == 70) i_[1] = Cat("_", i_[1]);
        if (t_ == 75)
            for (int p : {1, 2, 4, 5}) i_[p] = Cat("_", i_[p]);
        s_.Fill(i_[1]);
    }

    void StemKeys() {
        // Each key re-reads RuleFrom and RuleTo, and later keys act on the forms earlier ones
        // wrote. The keys reach these persons: "1a" indicative person 1 and the whole subjunctive;
        // "1b" the stressed indicative and the whole subjunctive; "1c" the stressed persons of
        // both moods; "1e" indicative 2 and 3; "1f" the whole subjunctive; "1j" indicative 2, 3
        // and 6; "1s" and "1t" one comma item per person.
        if (codes_.Read("1a")) {
            i_[1] = "*" + ReplaceLast(i_[1], RuleFrom, RuleTo);
            for (int p = 1; p <= 6; ++p) s_[p] = "*" + ReplaceLast(s_[p], RuleFrom, RuleTo);
        }
        if (codes_.Read("1b")) {
            for (int p : kStressed) i_[p] = "*" + ReplaceLast(i_[p], RuleFrom, RuleTo);
            for (int p = 1; p <= 6; ++p) s_[p] = "*" + ReplaceLast(s_[p], RuleFrom, RuleTo);
        }
        if (codes_.Read("1c")) {
            const std::string m = AccentMarker(RuleFrom, RuleTo);
            for (int p : kStressed) {
                i_[p] = m + ReplaceLast(i_[p], RuleFrom, RuleTo);
                s_[p] = m + ReplaceLast(s_[p], RuleFrom, RuleTo);
            }
        }
        if (codes_.Read("1e"))
            for (int p : {2, 3}) i_[p] = "*" + ReplaceLast(i_[p], RuleFrom, RuleTo);
        if (codes_.Read("1f")) {
            const std::string m = AccentMarker(RuleFrom, RuleTo);
            for (int p = 1; p <= 6; ++p) s_[p] = m + ReplaceLast(s_[p], RuleFrom, RuleTo);
        }
        if (codes_.Read("1j")) {
            // arguir: the letter replaced is the stem's last, whatever the norm's spelling.
            if (t_ == 8 && !stem_.empty()) RuleFrom = stem_.substr(stem_.size() - 1);
            const std::string m = AccentMarker(RuleFrom, RuleTo);
            for (int p : {2, 3, 6}) i_[p] = m + ReplaceLast(i_[p], RuleFrom, RuleTo);
        }
        if (codes_.Read("1s")) {
            const std::string list = con_triv::SlashForChar(',', RuleTo);
            for (int p = 1; p <= 6; ++p)
                i_[p] = "*" + ReplaceLast(i_[p], RuleFrom, con_triv::GetField(list, p));
        }
        if (codes_.Read("1t")) {
            const std::string list = con_triv::SlashForChar(',', RuleTo);
            for (int p = 1; p <= 6; ++p)
                s_[p] = "*" + ReplaceLast(s_[p], RuleFrom, con_triv::GetField(list, p));
        }
    }

    void IndicativeEndings() {
        for (int p = 1; p <= 6; ++p) {
            TFormString& x = i_[p];
            // Class 1 takes entries 1 to 6 and class 2 takes 7 to 12. Types 24, 52 and 74 are
            // joined plainly, so no spelling rule applies to them. Types 25, 44 and 70 take 26 and
            // 27 for persons 2 and 3. "1h" takes 19 to 24 with "*". Class 0 gets no ending.
            switch (c_) {
                case 1:
                    x = AE(x, Ending(p));
                    break;
                case 2:
                    if (t_ == 24 || t_ == 52 || t_ == 74)
                        x = Cat(x, Ending(6 + p));
                    else if (t_ == 25 || t_ == 44 || t_ == 70)
                        x = AE(x, Ending((p == 2 || p == 3 ? 24 : 6) + p));
                    else if (codes_.Has("1h"))
                        x = "*" + AE(x, Ending(18 + p));
                    else
                        x = AE(x, Ending(6 + p));
                    break;
                // Class 3 takes 13 to 18. "1i" takes 25 to 30 plainly. Types 8 and 17 take 26 and
                // 27 plainly in persons 2 and 3. Type 17 and every other vowel stem accent the "i"
                // of persons 4 and 5.
                case 3:
                    if (codes_.Has("1i")) {
                        x = "*" + Cat(x, Ending(24 + p));
                    } else if (t_ == 8) {
                        x = p == 2 || p == 3 ? Cat(x, Ending(24 + p)) : AE(x, Ending(12 + p));
                    } else if (t_ == 17) {
                        if (p == 2 || p == 3)
                            x = Cat(x, Ending(24 + p));
                        else if (p == 4 || p == 5)
                            x = AE(x, ReplaceLast(Ending(12 + p), "i", "í"));
                        else
                            x = Cat(x, Ending(12 + p));
                    } else if (rec_.StemFlag && (p == 4 || p == 5)) {
                        x = AE(x, ReplaceLast(Ending(12 + p), "i", "í"));
                    } else {
                        x = AE(x, Ending(12 + p));
                    }
                    break;
                default:
                    break;
            }
        }
    }

    void SubjunctiveEndings() {
        for (int p = 1; p <= 6; ++p) {
            TFormString& x = s_[p];
            // The subjunctive crosses over: class 1 takes 7 to 12, the class 2 indicative entries,
            // while classes 2 and 3 take 1 to 6, the class 1 indicative entries. Types 10 and 45
            // bypass AttachEnding in class 1.
            switch (c_) {
                case 1:
                    x = t_ == 10 || t_ == 45 ? Cat(x, Ending(6 + p)) : AE(x, Ending(6 + p));
                    break;
                case 2:
                    x = t_ == 24 || t_ == 52 || t_ == 74 ? Cat(x, Ending(p)) : AE(x, Ending(p));
                    break;
                case 3:
                    x = AE(x, Ending(p));
                    break;
                default:
                    break;
            }
        }
    }

    void BuiltIn() {
        switch (t_) {
            case 5:  // apoio;apóio (B)
                // With brazil 0 nothing changes. Otherwise each stressed person of both moods gets
                // its pronoun inside both alternatives here, which is why Pronouns skips those
                // persons.
                if (brazil_ == 0) break;
                for (int p : kStressed) {
                    for (Persons* f : {&i_, &s_}) {
                        TFormString& x = (*f)[p];
                        x = Norms(AP(x, p), AP(ReplaceLast(x, "oi", "ói"), p));
                    }
                }
                break;
            case 10:  // averigúe; averiguemos;averigüemos (B)
            case 45:
                // The "u" of the stressed subjunctive persons is accented for these types whatever
                // brazil is. With brazil set, persons 4 and 5 also get the "ü" spelling, and
                // person 5's "ü" form carries "½".
                for (int p : kStressed) s_[p] = "+" + ReplaceLast(s_[p], "u", "ú");
                if (brazil_ != 0) {
                    const TFormString x4 = s_[4], x5 = s_[5];
                    s_[4] = Norms(AP(x4, 4), AP(ReplaceLast(x4, "u", "ü"), 4));
                    const std::string y5 = AP(ReplaceLast(x5, "u", "ü"), 5);
                    if (brazil_ == 1)
                        s_[5] = AP(x5, 5) + ";½+" + y5 + " (B)";
                    else if (brazil_ == 2)
                        s_[5] = "½+" + y5 + ";½+" + AP(x5, 5) + " (P)";
                    else
                        s_[5] = "½+" + y5;
                }
                break;
            case 17:  // construis;constróis, constroem
                // A reflexive verb gets its indicative pronouns here, because Pronouns skips type
                // 17's indicative. Persons 2 and 3 then get the unmarked form with "ó" turned into
                // "u" placed first, and person 6 gets an "o" alternative after it.
                if (rec_.Reflexive)
                    for (int p = 1; p <= 6; ++p) i_[p] = AP(i_[p], p);
                for (int p : {2, 3})
                    i_[p] = ReplaceLast(StripMarkers(i_[p]), "ó", "u") + ";" + i_[p];
                i_[6] = i_[6] + ";*" + ReplaceLast(i_[6], "u", "o");
                break;
            case 20:  // dêmos;demos
                s_[4] = s_[4] + ";" + ReplaceLast(s_[4], "ê", "e");
                break;
            case 21:
                for (int p : kStressed) s_[p] = s_[p] + ";+" + ReplaceLast(s_[p], "i", "í");
                i_[1] = i_[1] + ";+" + ReplaceLast(i_[1], "i", "í");
                for (int p : {2, 3})
                    i_[p] =
                        "+" + ReplaceLast(i_[p], "ue", "úi") + ";+" + ReplaceLast(i_[p], "i", "í");
                i_[6] = "+" + ReplaceLast(i_[6], "u", "ú") + ";+" + ReplaceLast(i_[6], "i", "í");
                break;
            case 36:  // hemos;havemos
                // Dropping "av" turns the "havemos" form into "hemos". The full form follows,
                // without its markers.
                i_[4] = ReplaceLast(i_[4], "av", "") + ";" + StripMarkers(i_[4]);
                i_[5] = ReplaceLast(i_[5], "av", "") + ";½" + StripMarkers(i_[5]);
                break;
            case 37:  // vamos;imos, ides;is
                i_[4] = i_[4] + ";" + ReplaceLast(StripMarkers(i_[4]), "va", "i");
                i_[5] = i_[5] + ";½" + ReplaceLast(i_[5], "de", "");
                break;
            case 47:  // ouço;oiço
                // Person 1 and every subjunctive person get an "oi" alternative after the "ou"
                // one. The first alternative gets its pronoun here, before the ";".
                i_[1] = AP(i_[1], 1) + ";*" + ReplaceLast(i_[1], "ou", "oi");
                for (int p = 1; p <= 6; ++p)
                    s_[p] = AP(s_[p], p) + (p == 5 ? ";*½" : ";*") + ReplaceLast(s_[p], "ou", "oi");
                break;
            case 48:
                BuiltIn48();
                break;
            case 60:  // provejo, vejo
            case 78:
                i_[1] = ReplaceLast(i_[1], "io", "jo");
                break;
            case 65:  // sei
                i_[1] = ReplaceLast(i_[1], "io", "i");
                break;
            case 66:  // saímos, saís, saem
                i_[4] = ReplaceLast(i_[4], "i", "í");
                i_[5] = ReplaceLast(i_[5], "ide", "í");
                i_[6] = ReplaceLast(i_[6], "i", "");
                break;
            case 69:
                if (stem_ == "sobress")
                    for (int p : {2, 3}) i_[p] = ReplaceLast(i_[p], "es", "e");
                break;
            case 72:  // obténs, obtém
            case 79:
                // Skipped for the one-letter stems, so only prefixed stems such as "obt" get "é".
                if (stem_.size() > 1)
                    for (int p : {2, 3}) i_[p] = ReplaceLast(i_[p], "e", "é");
                break;
            case 81:
                for (int p : {2, 3, 6}) i_[p] = "*" + ReplaceLast(i_[p], "er", "ir") + ";" + i_[p];
                s_[4] = s_[4] + ";" + ReplaceLast(StripMarkers(s_[4]), "ir", "er");
                s_[5] = s_[5] + ";½" + ReplaceLast(StripMarkers(s_[5]), "ir", "er");
                break;
            case 82:
            case 83:
            case 84:
            case 87:
                // Persons 2, 3, 4 and 6 repeat themselves after ";", and the repeated copy is
                // marked "_".
                for (int p : {2, 3, 4, 6}) i_[p] = i_[p] + ";_" + i_[p];
                break;
            case 93:
                for (int p : kStressed) {
                    i_[p] = i_[p] + ";*" + ReplaceLast(i_[p], "i", "ei");
                    s_[p] = s_[p] + ";*" + ReplaceLast(s_[p], "i", "ei");
                }
                break;
            case 95:
                for (int p : {2, 3, 6}) i_[p] = i_[p] + ";*" + ReplaceLast(i_[p], "u", "o");
                break;
            case 96:
                for (int p : {2, 3, 6}) i_[p] = i_[p] + ";*" + ReplaceLast(i_[p], "i", "e");
                break;
            default:
                break;
        }
    }

    void BuiltIn48() {
        // Pronouns are attached first, because Pronouns skips type 48 entirely. Subjunctive
        // persons 1 to 3 get "ár". With brazil set, indicative person 1 and every subjunctive
        // person are paired with a form made from the stem with "a" turned into "ai" plus entries
        // 1 to 6, ordered by the option as in Norms.
        if (rec_.Reflexive) {
            for (int p = 1; p <= 6; ++p) {
                i_[p] = AP(i_[p], p);
                s_[p] = AP(s_[p], p);
            }
        }
        for (int p : {1, 2, 3}) s_[p] = "+" + ReplaceLast(s_[p], "ar", "ár");
        const std::string w = "*" + ReplaceLast(stem_, "a", "ai");
        if (brazil_ != 0) {
            const auto pair = [&](std::string_view x, int p) {
                const std::string y = AP(w + Ending(p), p);
                if (brazil_ == 1) return std::string(x) + ";" + y + " (B)";
                if (brazil_ == 2) return y + ";" + std::string(x) + " (P)";
                return y;
            };
            i_[1] = pair(i_[1], 1);
            for (int p = 1; p <= 6; ++p) s_[p] = pair(s_[p], p);
        }
        // Person 5's "½" goes at the end of its field here, independent of the arcaico option.
        s_[5] = s_[5] + "½";
    }

    // Step 13: every field gets its pronoun, but for the alternatives that have it already.
    void Pronouns() {
        // A field is left alone when its alternatives already carry a pronoun. That covers
        // stressed persons of type 5 with brazil set, all of type 48, the indicative of type 17,
        // and subjunctive persons 4 and 5 of types 10 and 45 with brazil set.
        const bool norms = brazil_ != 0;
        for (int p = 1; p <= 6; ++p) {
            const bool typeFive = t_ == 5 && norms && IsStressed(p);
            const bool done48 = t_ == 48;
            const bool i17 = t_ == 17;
            const bool s1045 = (t_ == 10 || t_ == 45) && norms && (p == 4 || p == 5);
            if (!typeFive && !done48 && !i17) i_[p] = AP(i_[p], p);
            if (!typeFive && !done48 && !s1045) s_[p] = AP(s_[p], p);
        }
    }

    const TVerbRecord& rec_;
    const TypeCodes codes_;
    const uint8_t t_;
    uint8_t c_;
    const std::string stem_;
    const uint8_t brazil_;
    Persons i_, s_;
};

}  // namespace

std::string ConjugatePresent(TVerbRecord rec) {
    return Present(rec).Build();
}

std::string ConjugateImperative(TVerbRecord rec) {
    // The record is a copy, so changing Variant touches only this call. Subjunctive persons 3, 4
    // and 6 are taken whole. Indicative person 3 becomes person 2, and indicative person 5 becomes
    // person 5 after it is shortened below.
    rec.Variant = 1;
    const std::string subjunctive = ConjugatePresent(rec);
    Persons f;
    for (int p : {3, 4, 6}) f[p] = con_triv::GetField(subjunctive, p);
    rec.Variant = 0;
    const std::string indicative = ConjugatePresent(rec);
    f[1].clear();
    f[2] = con_triv::GetField(indicative, 3);
    f[5] = con_triv::GetField(indicative, 5);
    const uint8_t t = rec.VerbType;
    if (t == 37) {
        // ide: the first alternative alone. A reflexive verb's pronoun stands after the last
        // alternative only, so the first one gets its own ('ide-vos').
        f[5] = con_triv::GetSubField(f[5], 1);
        if (rec.Reflexive) f[5] = Conj_Por::AttachPronoun(f[5], rec.Reflexive, 5);
    }
    if (rec.Reflexive) {
        // lavais-vos gives lavai-vos.
        const std::size_t dash = f[5].find('-');
        if (dash != std::string::npos && dash > 0) f[5].erase(dash - 1, 1);
    } else if (!f[5].empty()) {
        f[5].pop_back();  // falais gives falai
    }
    const std::string_view stem = rec.Verb;
    const auto endsWith = [&](std::string_view tail) {
        return stem.size() >= tail.size() && stem.substr(stem.size() - tail.size()) == tail;
    };
    // Class 2 stems ending in "z" and class 3 stems ending in "uz" add the indicative third person
    // with "e" as a second form of person 2. A reflexive verb puts that "e" before the dash.
    if ((rec.ConjugationClass == 2 && endsWith("z")) ||
        (rec.ConjugationClass == 3 && endsWith("uz"))) {
        const std::string third = con_triv::GetField(indicative, 3);  // faz;faze, produz;produze
        f[2] = f[2] + ";" + (rec.Reflexive ? ReplaceLast(third, "-", "e-") : third + "e");
    }
    // lava-se gives lava-te, in every alternative (faz-te;faze-te).
    if (rec.Reflexive) f[2] = con_triv::ReplaceLastInEach(f[2], "-s", "-t");
    // Type 69 replaces both forms outright, after every other step.
    if (t == 69) {
        f[2] = "*sê";
        f[5] = "*½sede";
    }
    // Finish starts at person 2, so for type 92 person 1 stays empty.
    return Finish(f, t, 2);
}

}  // namespace Taiv_Por
