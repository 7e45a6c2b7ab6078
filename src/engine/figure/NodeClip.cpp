/*
 * Reads a clip for ordinary nodes and writes its values to a node at a given time. The constructor
 * parses the channels of each node without seeing the node itself. `Check` therefore has to pass
 * before `Apply`, which requires the components that the keys need.
 */
#include "engine/figure/NodeClip.h"

#include "engine/content/Read.h"
#include "engine/render/Image.h"
#include "engine/ui/Group.h"

namespace Vorsa {
namespace {

NodeClip::NodeKeys ReadNodeKeys(const Value& channels, float length) {
    NodeClip::NodeKeys keys;
    // Kept for the error messages of `Check`, so the content must outlive the clip.
    keys.source = &channels;
    // Read ahead of the loop, so it reaches every curve wherever it stands among the channels.
    const auto ease = ReadEase(channels);
    for (const Value& channel : channels.AsMap()) {
        if (channel.key == "alpha")
            keys.alpha = Curve(channel, length, ease);
        else if (channel.key == "active")
            keys.active = Steps<bool>(channel, length, [](const Value& value) { return ReadAs<bool>(value); });
        else if (channel.key == "picture")
            keys.picture = Steps<Picture>(channel, length, [](const Value& value) { return ReadAs<Picture>(value); });
        else if (channel.key != "ease" && !keys.motion.Read(channel, length, ease))
            channel.Fail("unknown channel '" + channel.key + "'");
    }
    return keys;
}

} // namespace

NodeClip::NodeClip(const Value& entry) : name(entry.key), length(ReadAs<float>(entry["length"])) {
    CheckEntries(entry, {"length", "loop", "nodes", "events"});
    // Checked before any keys are read, since their times are spread over this length or tested
    // against it.
    if (length <= 0) entry.Fail("a clip must have a length");
    if (const Value* value = entry.Find("loop")) loop = ReadAs<bool>(*value);
    if (const Value* value = entry.Find("events")) events = ReadEvents(*value, length);
    if (const Value* value = entry.Find("nodes"))
        for (const Value& channels : value->AsMap()) nodes.push_back(ReadNodeKeys(channels, length));
}

void NodeClip::NodeKeys::Check(const Node& node) const {
    if (alpha && !node.Get<Group>() && !node.Get<Graphic>()) source->Fail("alpha needs a group or a graphic");
    // `Steps` cannot tell whether it has keys, so the entry itself is looked up.
    if (source->Find("picture") && !node.Get<Image>()) source->Fail("picture needs an image");
}

void NodeClip::NodeKeys::Apply(Node& node, float time) const {
    // Both axes are set together, so one without keys is given the node's current value.
    if (motion.x || motion.y) node.SetAt({motion.x.AtOr(time, node.At().x), motion.y.AtOr(time, node.At().y)});
    if (motion.rotation) node.SetRotation(motion.rotation.At(time));
    if (motion.scaleX || motion.scaleY)
        node.SetScale({motion.scaleX.AtOr(time, node.Scale().x), motion.scaleY.AtOr(time, node.Scale().y)});
    if (alpha) {
        // A group takes precedence: where the node has both, its graphic's own alpha stays
        // untouched.
        Group* group = node.Get<Group>();
        (group ? group->alpha : node.Require<Graphic>().color.a) = alpha.At(time);
    }
    // Before their first key, the picture and the active state stay as the node has them.
    if (const Picture* shown = picture.At(time)) node.Require<Image>().picture = *shown;
    if (const bool* on = active.At(time)) node.SetActive(*on);
}

} // namespace Vorsa
