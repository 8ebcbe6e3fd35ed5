// The settings file, and the settings strings that the program reads out of it.
#include "core/settings.h"

#include "core/settings_changes.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = pdvex::fuzz::asFile(data, size, "sysinit.ovl");
    pdvex::fuzz::read([&] {
        pdvex::Settings settings = pdvex::Settings::load(path);
        for (const char k : std::string_view(" 234567890abcdefghij"))
            for (int pos = 1; pos <= pdvex::Settings::kLength; pos += 37)
                settings.getnmark(k, pos, 12);
        settings.quantityMask();
        settings.explosionDepth();
        settings.dateForm();
        // What a file changed of other settings, put over those, gives the file's settings again.
        const pdvex::Settings standard;
        const pdvex::SettingsChanges changes = pdvex::SettingsChanges::between(standard, settings);
        pdvex::Settings again = standard;
        changes.applyTo(again);
        if (!(again == settings))
            abort();
        pdvex::SettingsChanges clashing;
        changes.without(pdvex::SettingsChanges::between(settings, standard), clashing).applyTo(again);
        changes.names();
        settings.setmark('2', 499, 4, "中文字");
        settings.save(path);
        pdvex::Settings::load(path);
    });
    return 0;
}
