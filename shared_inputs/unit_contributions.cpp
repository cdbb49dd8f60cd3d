#include "shared_inputs/unit_contributions.h"

#include <algorithm>
#include <stdexcept>

namespace shared_inputs {

int PlaceIn(const ConvertedField& field, UnitSystem to) {
    return to == UnitSystem::Metric && field.metricPlace >= 0 ? field.metricPlace : field.place;
}

void UnitContributions::Add(ConvertedField field) {
    for (const ConvertedField& f : fields_) {
        if (f.field == field.field) throw std::invalid_argument("unit switch: " + field.field + " added twice");
        for (UnitSystem to : {UnitSystem::Imperial, UnitSystem::Metric})
            if (PlaceIn(f, to) == PlaceIn(field, to))
                throw std::invalid_argument("unit switch: " + field.field + " takes the place of " + f.field);
    }
    fields_.push_back(std::move(field));
}

void UnitContributions::Add(UnitBox box) { unitBoxes_.push_back(std::move(box)); }

void UnitContributions::Add(SystemPanel panel) { panels_.push_back(std::move(panel)); }

std::vector<ConvertedField> UnitContributions::FieldsInOrder(UnitSystem to) const {
    std::vector<ConvertedField> ordered = fields_;
    std::sort(ordered.begin(), ordered.end(),
              [to](const ConvertedField& a, const ConvertedField& b) { return PlaceIn(a, to) < PlaceIn(b, to); });
    return ordered;
}

}  // namespace shared_inputs
