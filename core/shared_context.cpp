#include "core/shared_context.h"

#include "core/options.h"
#include "core/verb_lexano4.h"
#include "platform/file.h"

namespace lexano {

std::mutex& LibraryMutex() {
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

const std::string& LibraryFolder() {
    static const std::string folder =
        plat::ModuleFolderOf(reinterpret_cast<const void*>(&LibraryFolder));
    return folder;
}

namespace {
std::weak_ptr<SharedContext>& Current() {
    static std::weak_ptr<SharedContext>* current = new std::weak_ptr<SharedContext>;
    return *current;
}
}  // namespace

std::shared_ptr<SharedContext> SharedContext::Acquire() {
    std::shared_ptr<SharedContext> context = Current().lock();
    if (!context) {
        context.reset(new SharedContext());
        Current() = context;
    }
    return context;
}

SharedContext::SharedContext() {
    databaseStatus_ = Verb_lexano4::OpenVerbDatabase(LibraryFolder() + "verb.db");
    // The options start from the file, so that the members that do not reload them (the
    // pronouns, the infinitive guess) do not see zero bytes before the first inflection.
    TOptions::Load(LibraryFolder() + "lexano.ini");
    // An evaluator that cannot be created leaves guessing unavailable; the object still works.
    try {
        morpho_.Connect();
        morpho_.Set_language(1);
        morphologyAvailable_ = true;
    } catch (...) {
        morpho_.Disconnect();
        morphologyAvailable_ = false;
    }
}

SharedContext::~SharedContext() {
    morpho_.Disconnect();
    Verb_lexano4::CloseVerbDatabase();
}

}  // namespace lexano
