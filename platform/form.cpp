#include "platform/form.h"

#include "platform/application.h"
#include "platform/description.h"
#include "platform/property_values.h"
#include "platform/resources.h"

namespace plat {

Form::Form(Application& app, std::string name, std::string className)
    : Control(ControlKind::Form, std::move(name)), app_(app), className_(std::move(className)) {
    SetOwnerForm(this);
    visible = false;
    byName_[Name()] = this;
}

Form::~Form() = default;

Control* Form::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Control& Form::AddComponent(std::unique_ptr<Control> control, Control* parent) {
    if (byName_.count(control->Name())) throw DescriptionError(Name() + " has two components named '" + control->Name() + "'");
    Control& c = *control;
    byName_[c.Name()] = &c;
    (parent ? parent : this)->AddChild(&c);
    components_.push_back(std::move(control));
    return c;
}

void Form::RegisterHandler(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }

const Handler* Form::FindHandler(const std::string& name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

bool Form::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "ClientSize") {
        clientWidth = props::Int(v, 0), clientHeight = props::Int(v, 1);
        width = clientWidth, height = clientHeight;
    } else if (key == "Borderless") {
        borderless = props::Bool(v);
    } else if (key == "FixedBorder") {
        fixedBorder = props::Bool(v);
    } else if (key == "Centred") {
        centred = props::Bool(v);
    } else if (key == "MaximizeBox") {
        maximizeBox = props::Bool(v);
    } else if (key == "MinimizeBox") {
        minimizeBox = props::Bool(v);
    } else if (key == "CloseBox") {
        closeBox = props::Bool(v);
    } else {
        return Control::SetProperty(key, v);
    }
    return true;
}

namespace {

void ApplyProperties(Form& form, Control& c, const DescribedComponent& d, const std::string& source) {
    for (const auto& p : d.properties) {
        auto where = [&] { return source + ":" + std::to_string(p.line) + ": " + d.name + "." + p.key; };
        EventKind kind;
        if (EventKindFromPropertyName(p.key, kind)) {
            if (p.value.size() != 1) throw DescriptionError(where() + ": expected one handler name");
            const Handler* h = form.FindHandler(p.value[0]);
            if (!h) throw DescriptionError(where() + ": no handler '" + p.value[0] + "' in " + form.ClassName());
            c.Bind(kind, p.value[0], *h);
            continue;
        }
        try {
            if (!c.SetProperty(p.key, p.value)) throw DescriptionError("unknown property");
        } catch (const DescriptionError& e) {
            throw DescriptionError(where() + ": " + e.what());
        }
    }
}

void Build(Form& form, Control& parent, const DescribedComponent& d, const std::string& source) {
    for (const auto& child : d.children) {
        ControlKind kind;
        if (!ControlKindFromName(child.kind, kind) || kind == ControlKind::Form)
            throw DescriptionError(source + ":" + std::to_string(child.line) + ": unknown kind '" + child.kind + "'");
        Control& c = form.AddComponent(CreateControl(kind, child.name), &parent);
        if (c.parentFont) c.font = parent.font;
        ApplyProperties(form, c, child, source);
        Build(form, c, child, source);
    }
}

}  // namespace

void Form::LoadDescription(const std::string& resourceName) {
    DescribedComponent root = ParseDescription(LoadResource(resourceName), resourceName);
    if (root.name != Name() || root.kind != "Form")
        throw DescriptionError(resourceName + " describes '" + root.name + ": " + root.kind + "', not " + Name());
    ApplyProperties(*this, *this, root, resourceName);
    Build(*this, *this, root, resourceName);
}

Control& Form::LoadPart(const std::string& resourceName, Control& parent) {
    DescribedComponent root = ParseDescription(LoadResource(resourceName), resourceName);
    DescribedComponent holder;
    holder.children.push_back(std::move(root));
    Build(*this, parent, holder, resourceName);
    return *Find(holder.children.front().name);
}

void Form::Show() {
    ++showCount;
    if (visible) return;
    visible = true;
    Fire(EventKind::Show);
}

bool Form::Close() {
    EventArgs query;
    Fire(EventKind::CloseQuery, query);
    if (!query.allow) return false;
    visible = false;
    return true;
}

}  // namespace plat
