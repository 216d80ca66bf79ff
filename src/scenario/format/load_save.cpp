// CScenario::Load and CScenario::Save: between the document and its two files.
#include "core/log.h"
#include "core/string_table.h"
#include "file/exception.h"
#include "file/file.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/safe_replace.h"
#include "scenario/code_texts.h"
#include "scenario/format/body_reader.h"
#include "scenario/format/body_writer.h"
#include "scenario/format/localisation_file.h"

namespace {

void FillEmptyNames(CScenario& scenario, const QString& path) {
    for (int i = 0; i < SideCount; ++i)
        if (scenario.Sides[i].Name.isEmpty())
            scenario.Sides[i].Name = g_StringTable.Lookup(SideKeys[i]);
    if (scenario.Header.ImageFile.isEmpty())
        scenario.Header.ImageFile = FileNameOf(path).replace(".kxscn", ".png");
}

} // namespace

CStatus CScenario::Load(const QString& path) {
    CFile file;
    try {
        file.Open(path.toUtf8(), EFileMode::Read);
    } catch (const CException& failure) {
        // A file that is not there is no news for the log.
        return CStatus::Failure(failure.Message());
    }

    try {
        CScenario loaded = ReadScenarioFile(file, file.Size(), g_Random);
        FillEmptyNames(loaded, path);
        ApplyLocalisationFile(LocalisationPathFor(path), loaded);
        *this = std::move(loaded);
        return CStatus::Success();
    } catch (const CException& failure) {
        return g_Log.Fail(failure.Message());
    } catch (const std::bad_alloc&) {
        return g_Log.Fail("There is not enough memory to read the map file.");
    }
}

CStatus CScenario::Save(const QString& path) const {
    const SFileContent::Producer writeScenario = [this](const ByteSink& file) { WriteScenarioFile(*this, file); };
    // The drafts of a save that stops on an exception are removed, and nothing has been put in place.
    try {
        return g_Log.Report(
            ReplaceFiles({{LocalisationPathFor(path), WriteLocalisationFile(*this)}, {path, writeScenario}}));
    } catch (const CException& failure) {
        return g_Log.Fail(failure.Message());
    } catch (const std::bad_alloc&) {
        return g_Log.Fail("There is not enough memory to write the map file.");
    }
}
