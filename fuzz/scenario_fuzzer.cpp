// Scenario files: a damaged one must be refused, or loaded into a document that saves and loads again the same.
#include "fuzz/fuzz_input.h"
#include "scenario/scenario.h"

#include <cstdlib>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartQt<QCoreApplication>();
    static const CFuzzInput input;
    CScenario scenario;
    if (!scenario.Load(input.Write("input.kxscn", data, size)))
        return 0;

    // Whatever loads must survive its own round trip byte for byte.
    const QString first = input.Folder() + "/first.kxscn";
    const QString second = input.Folder() + "/second.kxscn";
    if (!scenario.Save(first))
        return 0;
    CScenario reloaded;
    if (!reloaded.Load(first) || !reloaded.Save(second) || ReadAll(first) != ReadAll(second))
        std::abort();
    return 0;
}
