#pragma once
#include <string>
#include <utility>
#include <vector>

class AdObj;
class AdSenseTemplate;

// One template holding every kind of object with every stored field away from its default,
// and the means to compare objects field by field: shared by the clone, undo and file tests.
namespace testkinds {

// Changes the ad unit and adds one object of each other kind after it (the last one ends
// current), every stored field of each, reserved ones included, set to a value that no new
// object holds; the margins likewise. The picture object names picturePath.
void FillEveryKind(AdSenseTemplate &t, const std::string &picturePath);

// Every stored field of an object as (name, printed value), in file order: the sample ads up
// to their count, the stored bits of the text's font, the picture's path.
using Fields = std::vector<std::pair<std::string, std::string>>;
Fields StoredFields(const AdObj &obj);

// Expects two objects of one kind to hold the same stored fields, each named in a failure.
// A template read from a file has its pictures in fresh copies: compare without their path.
enum PicturePath { WITH_PICTURE_PATH, WITHOUT_PICTURE_PATH };
void ExpectSameStoredFields(const AdObj &expected, const AdObj &actual, PicturePath path);

}  // namespace testkinds
