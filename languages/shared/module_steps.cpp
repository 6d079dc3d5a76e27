#include "languages/shared/module_steps.h"

#include <algorithm>
#include <iterator>

namespace Module_steps {

namespace {

int Slots(int count) {
    return std::min(count, static_cast<int>(std::size(con_triv::PersonForms)) - 1);
}

}  // namespace

void FillPersons(std::string_view form, int count) {
    for (int n = 1; n <= Slots(count); ++n) con_triv::PersonForms[n] = form;
}

std::string JoinPersons(int count) {
    std::string& text = con_triv::WorkText;
    text.clear();
    for (int n = 1; n <= Slots(count); ++n) {
        text += con_triv::PersonForms[n];
        text += '/';
    }
    return text;
}

}  // namespace Module_steps
