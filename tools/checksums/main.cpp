// orvik-checksums: computes the integrity values the game is built with. It loads the shipped data
// tables with the game's own loader, hashes the checksum text of each, runs the tables' validations,
// hashes every stage file, and writes a source file that installs these values at load.
//
//   orvik-checksums OUTPUT.cpp RES_DIR

#include "app/GameStop.h"
#include "app/UsefulFunction.h"
#include "app/UtilManager.h"
#include "data/DataDungeonList.h"
#include "data/DataListBase.h"
#include "data/ResourceManager.h"
#include "engine/files/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

// The stage files of the first two chapters and of the tutorial stage, whether or not a table row
// names them yet.
std::vector<std::string> fixedStageFiles() {
    std::vector<std::string> paths;
    char name[64];
    for (int chapter = 1; chapter <= 2; ++chapter) {
        for (int difficulty = 0; difficulty <= 3; ++difficulty) {
            for (int stage = 1; stage <= 10; ++stage) {
                std::snprintf(name, sizeof name, "background/adventure/%02d/aa%02d%02d%02d", chapter, chapter,
                              difficulty, stage);
                paths.push_back(std::string(name) + ".csb");
                paths.push_back(std::string(name) + ".tmx");
            }
        }
    }
    paths.push_back("background/adventure/tuto/tuto02.csb");
    paths.push_back("background/adventure/tuto/tuto02.tmx");
    return paths;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

std::string sourceText(const std::map<std::string, int>& tables, const std::map<std::string, int>& stages) {
    std::ostringstream out;
    out << "// Written by orvik-checksums from the shipped data files at build time.\n"
        << "#include \"data/DataPresets.h\"\n\n#include <utility>\n\nnamespace {\n\n"
        << "const bool installed = [] {\n    DataPresets::Values values;\n    values.tableChecksums = {\n";
    for (const auto& [path, value] : tables) {
        out << "        {" << quoted(path) << ", " << value << "},\n";
    }
    out << "    };\n    values.stageFileHashes = {\n";
    for (const auto& [path, value] : stages) {
        out << "        {" << quoted(path) << ", " << value << "},\n";
    }
    out << "    };\n    DataPresets::Install(std::move(values));\n    return true;\n}();\n\n} // namespace\n";
    return out.str();
}

void writeIfChanged(const std::string& path, const std::string& text) {
    std::ifstream existing(path, std::ios::binary);
    std::ostringstream old;
    old << existing.rdbuf();
    if (existing && old.str() == text) {
        return;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: orvik-checksums OUTPUT.cpp RES_DIR\n";
        return 2;
    }
    GameStop::SetHook([](const std::string& reason) {
        std::cerr << "orvik-checksums: " << reason << "\n";
        std::exit(1);
    });
    UtilManager::SetMessageBoxHook([](const std::string& text, const std::string&) {
        std::cerr << "orvik-checksums: " << text << "\n";
    });
    engine::FileUtils::getInstance()->setSearchPaths({argv[2]});

    ResourceManager manager;
    if (!manager.LoadTables()) {
        return 1;
    }
    std::map<std::string, int> tables;
    for (const auto& list : manager.m_DataLists) {
        tables[list->GetFileName()] = hashString(list->GetChecksumStream().str());
    }
    // The tables' own validations run here too, so that broken data fails the build.
    DataListBase::_presetChecksums = {tables.begin(), tables.end()};
    for (const auto& list : manager.m_DataLists) {
        if (!list->Check()) {
            return 1;
        }
    }

    std::vector<std::string> stageFiles = fixedStageFiles();
    for (const auto& entry : manager.m_DataDungeonList->dungeonList) {
        for (const Util::String& file : entry.Value()->stageList) {
            if (!file.IsEmpty()) {
                stageFiles.push_back("background/" + file.AsStdString() + ".csb");
                stageFiles.push_back("background/" + file.AsStdString() + ".tmx");
            }
        }
    }
    std::map<std::string, int> stages;
    for (const std::string& path : stageFiles) {
        const auto [found, hash] = __UsefulFunction::getFileHash(path);
        if (found) {
            stages[path] = static_cast<int>(hash);
        }
    }
    writeIfChanged(argv[1], sourceText(tables, stages));
    return 0;
}
