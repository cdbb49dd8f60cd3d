#include "shared_inputs/unit_conversions.h"

#include "platform/text_number.h"

namespace shared_inputs {

namespace {

constexpr double kMmPerInch = 25.4;
// Each kind keeps its own constant: 0.00155 is not the exact inverse of 645.16.
constexpr double kSquareInchesPerSquareMm = 0.00155;
constexpr double kSquareMmPerSquareInch = 645.16;

}  // namespace

double ConvertQuantity(double value, QuantityKind kind, UnitSystem to) {
    const bool imperial = to == UnitSystem::Imperial;
    switch (kind) {
        case QuantityKind::Length: return imperial ? value / kMmPerInch * 1000 : value * kMmPerInch / 1000;
        case QuantityKind::FineLength: return imperial ? value / kMmPerInch : value * kMmPerInch;
        case QuantityKind::Area:
            return imperial ? value * kSquareInchesPerSquareMm : value / kSquareInchesPerSquareMm;
        case QuantityKind::ResistancePerArea:
            return imperial ? value * kSquareMmPerSquareInch : value / kSquareMmPerSquareInch;
    }
    return value;
}

int ConvertedDecimals(QuantityKind kind, UnitSystem to) {
    if (to == UnitSystem::Imperial) return 2;
    return kind == QuantityKind::ResistancePerArea ? 5 : 4;
}

double ConvertAndRound(double value, QuantityKind kind, UnitSystem to) {
    return plat::RoundHalfAway(ConvertQuantity(value, kind, to), ConvertedDecimals(kind, to));
}

std::string ConvertFieldText(const std::string& text, QuantityKind kind, UnitSystem to, char separator,
                             bool commaAsPoint) {
    const std::string read = commaAsPoint ? plat::ReplaceAll(text, ",", ".") : text;
    return plat::FloatToStr(ConvertAndRound(plat::StrToFloat(read, separator), kind, to), separator);
}

}  // namespace shared_inputs
