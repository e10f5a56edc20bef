/*
 * Turns an authored binding into a callable target, function and argument. Read searches the
 * components from a start object upwards, takes the handler's function from their field lists, and
 * stores the argument that the handler's signature asks for. Bind fills the same members from code
 * but leaves the name empty, and CopyFrom tells the two kinds apart by that. Each successful Read
 * also records the handler in a set shared by the whole program, which WasEverBound looks up.
 */
#include "engine/assets/BoundHandler.h"

#include <set>

#include "engine/assets/Fields.h"

namespace vantrel {

namespace {

std::set<std::string, std::less<>>& BoundNames() {
    static std::set<std::string, std::less<>> names;
    return names;
}

std::string QualifiedName(const ComponentType& type, std::string_view handler) {
    return std::string(type.name) + "::" + std::string(handler);
}

struct Match {
    Component* target;
    Fields::HandlerEntry handler;
};

// Takes the first match, in component order on one object before going to its parent. The entry is
// returned by value because the field list it comes from is local to the loop.
std::optional<Match> FindHandler(const GameObject& start, const std::string& name) {
    for (const Transform* at = &start.transform(); at; at = at->parent()) {
        for (Component* component : at->gameObject().components()) {
            const Fields fields = Fields::Of(*component);
            const auto found = std::ranges::find(fields.handlers(), name, &Fields::HandlerEntry::name);
            if (found != fields.handlers().end()) return Match{component, *found};
        }
    }
    return std::nullopt;
}

BoundHandler::Argument ReadArgument(Fields::HandlerEntry::Takes takes, const Node& binding,
                                    const ReadContext& context) {
    using Takes = Fields::HandlerEntry::Takes;
    const Node* with = binding.isMap() ? binding.Find("with") : nullptr;
    // The default is the object that owns the binding, even when `on` moved the search elsewhere.
    if (takes == Takes::Object) return {.object = with ? &context.Resolve(*with) : context.owner};
    if (takes == Takes::Nothing) {
        if (with) with->Fail("the handler takes no argument");
        return {};
    }
    // The short form, a bare name, has no `with`, so it fails here for handlers that take a number
    // or a text.
    if (!with) binding.Fail("the handler needs an argument, given as 'with'");
    if (takes == Takes::Number) return {.number = ReadAs<int>(*with)};
    return {.text = with->text()};
}

}  // namespace

void BoundHandler::Bind(Component& target, std::function<void()> call) {
    *this = {};
    _target = target;
    _call = [call = std::move(call)](Component&, const Argument&) { call(); };
}

bool BoundHandler::isBound() const {
    return _target;
}

void BoundHandler::operator()() const {
    // The handler may bind this field anew, so it runs from a copy.
    if (_target) Call{_call}(*_target, Argument(_argument));
}

void BoundHandler::Read(const Node& node, const ReadContext& context) {
    *this = {};
    // An explicit null leaves the field unbound, since everything was cleared above.
    if (node.isNull()) return;

    const GameObject* start = context.owner;
    if (node.isMap()) {
        for (const Node& entry : node.entries()) {
            if (entry.key() != "call" && entry.key() != "with" && entry.key() != "on") entry.Fail("unknown field");
        }
        if (const Node* on = node.Find("on")) start = &context.Resolve(*on);
    }
    _name = node.isMap() ? node["call"].text() : node.text();

    // There is no start in a data asset, which has no owner, unless `on` names an object.
    const std::optional<Match> match = start ? FindHandler(*start, _name) : std::nullopt;
    if (!match) node.Fail("no component here or above has the handler '" + _name + "'");
    _target = match->target;
    _call = match->handler.call;
    _argument = ReadArgument(match->handler.takes, node, context);
    // Comes last, so a binding that failed to load is not counted.
    BoundNames().insert(QualifiedName(_target->type(), _name));
}

void BoundHandler::CopyFrom(const BoundHandler& source, const Remap& remap) {
    *this = source;
    // A function bound from code still works on the first target, so that one's life must go on guarding it.
    if (_name.empty()) return;
    // A target or argument inside the copied tree becomes its twin in the copy; one outside it
    // stays the same.
    _target = remap(_target.get());
    _argument.object = remap(_argument.object.get());
}

bool BoundHandler::WasEverBound(const ComponentType& type, std::string_view handler) {
    return BoundNames().contains(QualifiedName(type, handler));
}

}  // namespace vantrel
