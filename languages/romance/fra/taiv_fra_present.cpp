// The French present indicative and subjunctive, and the imperative built from them.
#include <initializer_list>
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
using con_triv::GetField;
using Conj_Fra::AttachEnding;

// A present field: alternatives included, at most 36 characters.
using Field = lexano::ShortString<36>;

struct PresentLists {
    Field ind[7];
    Field subj[7];
};

enum : unsigned { kInd = 1, kSubj = 2 };

// Applies replacement `key` (when the codes hold it) to the given persons of the lists.
void ApplyStemRule(const TypeCodes& codes, std::string_view key, unsigned lists,
                   std::initializer_list<int> persons, PresentLists& L) {
    if (!codes.Read(key)) return;
    for (int p : persons) {
        if (lists & kInd) L.ind[p] = ReplaceLast(L.ind[p], RuleFrom, RuleTo);
        if (lists & kSubj) L.subj[p] = ReplaceLast(L.subj[p], RuleFrom, RuleTo);
    }
}

// "1s" / "1t": person p is the stem with from replaced by item p of the list, marked.
void ApplyPersonList(const TypeCodes& codes, std::string_view key, Field (&fields)[7]) {
    if (!codes.Read(key)) return;
    const std::string items = con_triv::SlashForChar(',', RuleTo);
    for (int p = 1; p <= 6; ++p)
        fields[p] = ReplaceLast(fields[p], RuleFrom, GetField(items, p)) + "*";
}

// The letter at 1-based position pos of the field replaced by `letter`; nothing when the
// field is shorter.
void SetLetter(Field& field, std::size_t pos, char letter) {
    if (pos >= 1 && pos <= field.size()) field[pos - 1] = letter;
}

// The second-to-last letter of the field gets its circumflex (il connaît, il plaît).
void CircumflexSecondToLast(Field& field) {
    if (field.size() < 2) return;
    char& c = field[field.size() - 2];
    c = static_cast<char>(Conj_Fra::AddCircumflex(static_cast<uint8_t>(c)));
}

void Append(Field& field, std::string_view alternative) {
    field = field + ";" + std::string(alternative);
}

// The types whose forms the codes cannot say.
void ApplyBuiltIns(int type, std::string_view stem, PresentLists& L) {
    const std::string s(stem);
    switch (type) {
        case 8:    // argue;+arguë, arguez
        case 11:   // paye;pai*e
            for (int p : {1, 2, 3, 6}) {
                L.ind[p] = s + Ending(p) + ";" + L.ind[p];
                L.subj[p] = s + Ending(6 + p) + ";" + L.subj[p];
            }
            if (type == 8) L.ind[5] = StripMarkers(ReplaceLast(L.ind[5], "ë", "e"));
            break;
        case 33:  // the h of haïr is aspirated and its ï heard: nous haïssons, que je haïsse
            for (int p = 1; p <= 6; ++p) {
                if (p >= 4) {
                    SetLetter(L.ind[p], stem.size() + 1, 'ï');
                    L.ind[p] = Marked("+", L.ind[p]);
                }
                SetLetter(L.subj[p], stem.size() + 1, 'ï');
                L.subj[p] = Marked("+", L.subj[p]);
            }
            break;
        case 46:  // faillis;faux, faillissons;faillons
            for (int p = 1; p <= 3; ++p)
                Append(L.ind[p], Marked("*", ReplaceLast(s, "ill", "u") + Ending(30 + p)));
            for (int p = 1; p <= 6; ++p) {
                if (p >= 4) Append(L.ind[p], Marked("*", ReplaceLast(L.ind[p], "iss", "")));
                Append(L.subj[p], Marked("*", ReplaceLast(L.subj[p], "iss", "")));
            }
            break;
        case 49:
        case 91:
        case 92:
        case 94:
        case 110:
            CircumflexSecondToLast(L.ind[3]);
            break;
        case 51:  // ouïs;ois, ouïssons;oyons
            for (int p = 1; p <= 6; ++p) {
                const std::string glide = ReplaceLast(s, "u", p == 4 || p == 5 ? "y" : "i");
                SetLetter(L.ind[p], stem.size() + 1, 'ï');
                SetLetter(L.subj[p], stem.size() + 1, 'ï');
                Append(L.ind[p], Marked("*", glide + Ending(24 + p)));
                Append(L.subj[p], Marked("*", glide + Ending(6 + p)));
                L.ind[p] = Marked("+", L.ind[p]);
                L.subj[p] = Marked("+", L.subj[p]);
            }
            break;
        case 58:  // peux;puis
            Append(L.ind[1], ReplaceLast(L.ind[1], "eu*x", "*uis"));
            break;
        case 65:  // assieds;assois, asseyons;assoyons
            for (int p = 1; p <= 6; ++p) {
                if (p == 4 || p == 5) {
                    Append(L.ind[p], Marked("*", ReplaceLast(L.ind[p], "ey", "oy")));
                    Append(L.subj[p], Marked("*", ReplaceLast(L.subj[p], "ey", "oy")));
                    continue;
                }
                // ils assoient: the third plural has "ey", not "ied", to change.
                const std::string_view from = p == 6 ? "ey" : "ied";
                Append(L.ind[p], Marked("*", ReplaceLast(L.ind[p], from, "oi")));
                if (p == 3) L.ind[p] += "t";
                Append(L.subj[p], Marked("*", ReplaceLast(L.subj[p], "ey", "oi")));
            }
            break;
        case 68:  // il pleut
            for (int p = 1; p <= 3; ++p) L.ind[p] = ReplaceLast(L.ind[p], "v", "");
            break;
        case 70:
        case 71:  // échoit;échet, échoient;échéent
            Append(L.ind[3], ReplaceLast(StripMarkers(L.ind[3]), "oi", "e*"));
            Append(L.ind[6], ReplaceLast(StripMarkers(L.ind[6]), "oi", "é*"));
            break;
        case 82:
            L.ind[3] += "t";
            break;
        case 93:  // je croîs, il croît: apart from croire
            for (int p = 1; p <= 3; ++p) CircumflexSecondToLast(L.ind[p]);
            break;
        case 95:
            for (int p : {4, 5}) L.subj[p] = ReplaceLast(L.subj[p], "y", "ii");
            break;
        case 102:  // vous dites
            L.ind[5] = Marked("*", L.ind[3] + "es");
            break;
        case 109:  // faisons, faites, font
            L.ind[4] = Marked("*", ReplaceLast(L.ind[4], "ss", "is"));
            L.ind[5] = Marked("*", ReplaceLast(L.ind[5], "ss*ez", "*ites"));
            L.ind[6] = Marked("*", ReplaceLast(L.ind[6], "e", "o"));
            break;
        case 113:  // il clôt, but il éclot
            if (stem != "déclo" && stem != "éclo" && stem != "enclo") CircumflexSecondToLast(L.ind[3]);
            break;
        case 116:
            if (stem == "par") {
                L.ind[1] = ReplaceLast(L.ind[1], "s", "") + ";_*pair";
                L.subj[1] = L.subj[1] + ";_*paire";
            }
            break;
        case 117:  // renouvelle;renouvèle
        case 118:  // feuillette;feuillète
            for (int p : {1, 2, 3, 6}) {
                const std::string_view from = type == 117 ? "ell*" : "ett*";
                const std::string_view to = type == 117 ? "èl" : "èt";
                Append(L.ind[p], Marked("+", ReplaceLast(L.ind[p], from, to)));
                Append(L.subj[p], Marked("+", ReplaceLast(L.subj[p], from, to)));
            }
            break;
        case 122:  // ressortir as partir, and as finir where it means "to be under"
            for (int p = 1; p <= 6; ++p) {
                Append(L.ind[p], s + Ending(12 + p));
                Append(L.subj[p], s + Ending(18 + p));
            }
            break;
        case 124:
            L.ind[3] = ReplaceLast(L.ind[3], "i", "ît");
            break;
        default:
            break;
    }
}

// The ending row of the present indicative by group (entry = base + person); -1 for none.
int IndicativeBase(uint8_t group) {
    switch (group) {
        case 1:
            return 0;
        case 2:
            return 12;
        case 3:
            return 24;
        case 4:
            return 30;
        default:
            return -1;
    }
}

}  // namespace

std::string ConjugatePresent(TVerbRecord rec) {
    const int type = rec.VerbType;
    const TypeCodes codes(type);
    const std::string_view stem = Conj_Fra::Stem(rec.Verb, type);

    PresentLists L;
    for (int p = 1; p <= 6; ++p) L.ind[p] = L.subj[p] = stem;

    if (codes.Has("1")) {
        ApplyStemRule(codes, "1a", kInd | kSubj, {1, 2, 3, 6}, L);
        ApplyStemRule(codes, "1b", kInd, {4}, L);
        ApplyStemRule(codes, "1c", kInd, {1, 2, 3, 6}, L);
        ApplyStemRule(codes, "1d", kSubj, {1, 2, 3, 6}, L);
        ApplyStemRule(codes, "1e", kInd | kSubj, {4, 5}, L);
        ApplyStemRule(codes, "1f", kInd, {1, 2, 3}, L);
        ApplyStemRule(codes, "1g", kSubj, {1, 2, 3}, L);
        ApplyStemRule(codes, "1h", kInd | kSubj, {6}, L);
        ApplyStemRule(codes, "1j", kInd, {6}, L);
        ApplyStemRule(codes, "1k", kSubj, {1, 2, 3, 4, 5, 6}, L);
        ApplyPersonList(codes, "1s", L.ind);
        ApplyPersonList(codes, "1t", L.subj);
    }

    // parler (type 3) joins every ending as it stands.
    const auto join = [type](const Field& field, const std::string& ending) {
        return type == 3 ? field + ending : AttachEnding(field, ending);
    };
    const uint8_t group = Conj_Fra::ConjugationClass(type);
    const int indBase = IndicativeBase(group);
    const int subjBase = group == 2 ? 18 : (group == 0 ? -1 : 6);
    for (int p = 1; p <= 6; ++p) {
        if (indBase >= 0 && !codes.Has("1s")) L.ind[p] = join(L.ind[p], Ending(indBase + p));
        if (subjBase >= 0 && !codes.Has("1t")) L.subj[p] = join(L.subj[p], Ending(subjBase + p));
    }

    if (codes.Has("1i") && !L.ind[3].empty()) {  // il prend, il met
        L.ind[3].pop_back();
        L.ind[3] = Marked("*", L.ind[3]);
    }
    ApplyBuiltIns(type, stem, L);

    const Field(&out)[7] = rec.Variant == 1 ? L.subj : L.ind;
    for (int p = 1; p <= 6; ++p) PersonForms[p] = out[p];
    return JoinPersons(6);
}

std::string ConjugateImperative(TVerbRecord rec) {
    const int type = rec.VerbType;
    TVerbRecord copy = rec;
    copy.Variant = type == 1 || type == 2 || type == 59 ? 1 : 0;  // aie, sois, sache
    const std::string present = ConjugatePresent(copy);
    std::string subjunctive;  // vouloir: veuille beside veux
    if (type == 57) {
        copy.Variant = 1;
        subjunctive = ConjugatePresent(copy);
    }

    // Both presents above wrote PersonForms; the imperative's persons go in only now.
    auto& P = PersonForms;
    P[1] = P[3] = P[6] = "";
    if (type == 31) {
        P[2] = GetField(present, 3);  // va
    } else if (type == 58) {
        P[2] = FirstAlternative(GetField(present, 1));
    } else {
        P[2] = GetField(present, 1);
    }
    P[4] = GetField(present, 4);
    P[5] = GetField(present, 5);

    if (type == 57) {  // veuille, veuillons, veuillez
        P[2] = P[2] + ";*" + GetField(subjunctive, 3);
        P[4] = P[4] + ";*" + ReplaceLast(GetField(subjunctive, 4), "ouli", "euill");
        P[5] = P[5] + ";*" + ReplaceLast(GetField(subjunctive, 5), "ouli", "euill");
    }
    if (type == 59) {  // sachons, sachez
        P[4] = ReplaceLast(P[4], "i", "");
        P[5] = ReplaceLast(P[5], "i", "");
    }
    return JoinPersons(6);
}

}  // namespace Taiv_Fra
