/*
 * Saves Figures as "name value" text lines and reads them back. The map's order means names are
 * written sorted. Reading stops at the first line that is not a name followed by a number, and
 * keeps what came before.
 */
#include "BenchResults.h"

#include <cstdio>

namespace bench {

bool WriteFigures(const std::string &path, const Figures &figures)
{
    FILE *pFile = std::fopen(path.c_str(), "w");
    if (!pFile)
        return false;
    for (const auto &f : figures)
        std::fprintf(pFile, "%s %.6f\n", f.first.c_str(), f.second);
    // fclose also reports a failed flush of buffered lines, so a short write returns false.
    return std::fclose(pFile) == 0;
}

Figures ReadFigures(const std::string &path)
{
    Figures figures;
    FILE *pFile = std::fopen(path.c_str(), "r");
    if (!pFile)
        return figures;
    char szName[64];
    double value = 0;
    while (std::fscanf(pFile, "%63s %lf", szName, &value) == 2)
        figures[szName] = value;
    std::fclose(pFile);
    return figures;
}

double Get(const Figures &figures, const std::string &name)
{
    const auto it = figures.find(name);
    // Missing names give -1, which every printer shows as "-".
    return it == figures.end() ? -1.0 : it->second;
}

}  // namespace bench
