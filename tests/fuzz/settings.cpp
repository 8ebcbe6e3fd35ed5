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
        // What a file changed of other settings, merged with those, gives the file's settings again, and
        // merged with changes of its own it keeps them.
        const pdvex::Settings standard;
        using Side = pdvex::SettingsChanges::Side;
        if (!(pdvex::SettingsChanges::merged(standard, settings, standard, Side::Theirs) == settings))
            abort();
        pdvex::SettingsChanges gaveWay;
        pdvex::Settings other = standard;
        other.setmark(' ', 250, 1, "3");
        other.setmark('0', 1, 40, "中文目錄");
        pdvex::SettingsChanges::merged(standard, settings, other, Side::Ours, gaveWay);
        pdvex::SettingsChanges::merged(standard, settings, other, Side::Theirs, gaveWay);
        gaveWay.names();
        settings.setmark('2', 499, 4, "中文字");
        settings.save(path);
        pdvex::Settings::load(path);
    });
    return 0;
}
