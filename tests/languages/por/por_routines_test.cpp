// The Portuguese routines at their edges: every type with stems too short for the letters
// the routines cut or replace, and the form-list shape they promise.
#include <gtest/gtest.h>

#include <string>

#include "core/con_triv.h"
#include "core/verb_record.h"
#include "languages/romance/por/taiv_por.h"

namespace {

using lexano::TVerbRecord;

// Every cut of letters is clamped: 'p' of pôr, 't' of ter, an empty stem, a stem at the
// full width, in every class, reflexive or not, under every option value.
TEST(PorRoutines, ShortAndLongStemsInEveryType) {
    const std::string stems[] = {"", "p", "t", "s", "sobress", std::string(30, 'u')};
    const uint8_t saved[] = {con_triv::OptPorBrazil, con_triv::OptPorArcaico};
    for (int type = 0; type <= 110; ++type) {
        for (const std::string& stem : stems) {
            for (uint8_t c = 0; c <= 3; ++c) {
                for (uint8_t flags = 0; flags < 8; ++flags) {
                    TVerbRecord rec;
                    rec.Language = 2;
                    rec.VerbType = static_cast<uint8_t>(type);
                    rec.Verb = stem;
                    rec.ConjugationClass = c;
                    rec.Reflexive = flags & 1;
                    rec.StemFlag = (flags >> 1) & 1;
                    con_triv::OptPorBrazil = (flags >> 2) ? 3 : 1;
                    con_triv::OptPorArcaico = flags & 1;
                    const std::string where =
                        std::to_string(type) + " '" + stem + "' c" + std::to_string(c);
                    for (uint8_t v = 0; v <= 1; ++v) {
                        rec.Variant = v;
                        EXPECT_EQ(con_triv::FieldCount(Taiv_Por::ConjugatePresent(rec)), 6)
                            << where;
                        for (uint8_t s = 0; s <= 1; ++s) {
                            rec.SubTense = s;
                            EXPECT_EQ(con_triv::FieldCount(Taiv_Por::ConjugatePreterite(rec)), 6)
                                << where;
                            EXPECT_EQ(con_triv::FieldCount(Taiv_Por::ConjugateFuture(rec)), 6)
                                << where;
                        }
                    }
                    rec.Variant = 0;
                    EXPECT_EQ(con_triv::FieldCount(Taiv_Por::ConjugateImperative(rec)), 6) << where;
                    EXPECT_EQ(con_triv::FieldCount(Taiv_Por::ConjugatePast(rec)), 6) << where;
                    EXPECT_EQ(con_triv::FieldCount(Taiv_Por::BuildExtraForms(rec)), 6) << where;
                    EXPECT_EQ(con_triv::FieldCount(Taiv_Por::BuildInfinitive(rec)), 1) << where;
                    EXPECT_EQ(con_triv::FieldCount(Taiv_Por::BuildGerund(rec)), 1) << where;
                    EXPECT_EQ(con_triv::FieldCount(Taiv_Por::BuildPastParticiple(rec)), 1) << where;
                }
            }
        }
    }
    con_triv::OptPorBrazil = saved[0];
    con_triv::OptPorArcaico = saved[1];
}

}  // namespace
