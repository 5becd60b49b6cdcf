// The scale each picture or sheet is drawn at, read from the asset manifests the generator
// reads ("drawn=S" among a line's parameters, 1 when absent), and the pixel size it gives.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace wordnauts::testing {

inline int drawnPixels(int size, double scale) { return std::max(1, int(std::lround(size * scale))); }

// name -> drawn scale, for every data line of the manifest; paramsColumn counts from 0.
inline std::map<std::string, double> drawnScales(const std::string& manifest, size_t paramsColumn) {
    std::map<std::string, double> out;
    std::ifstream in(manifest);
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {  // the first line that is no comment names the columns
            header = false;
            continue;
        }
        std::istringstream fields(line);
        std::string name, field, params;
        std::getline(fields, name, '\t');
        size_t column = 0;
        while (column < paramsColumn && std::getline(fields, field, '\t')) ++column;
        if (column == paramsColumn) params = field;
        double scale = 1;
        std::istringstream pairs(params);
        for (std::string pair; std::getline(pairs, pair, ';');) {
            if (pair.rfind("drawn=", 0) == 0) scale = std::strtod(pair.c_str() + 6, nullptr);
        }
        out[name] = scale;
    }
    return out;
}

inline std::map<std::string, double> pictureDrawnScales() {
    return drawnScales(WORDNAUTS_SOURCE_DIR "/assets/manifest/pictures.tsv", 4);
}
// Keyed by sheet description.
inline std::map<std::string, double> sheetDrawnScales() {
    return drawnScales(WORDNAUTS_SOURCE_DIR "/assets/manifest/sheets.tsv", 2);
}

}  // namespace wordnauts::testing
