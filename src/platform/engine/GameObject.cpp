/*
 * Implements a node of the scene tree: its pose, its links to parent and children, its active flag
 * and its components. Setters write local values and mark the node and its descendants dirty;
 * LocalToWorld rebuilds matrices on demand, going up through the parents. World-space setters
 * convert into the parent's space and end in the local ones. A clean node must have clean
 * ancestors, because marking stops at a node that is already dirty.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Assert.h"
#include "platform/engine/Scene.h"

#include <algorithm>

namespace vm {

GameObject::GameObject(Scene& scene, std::string name, uint64_t id)
    : scene_(&scene), name_(std::move(name)), id_(id) {}

GameObject::~GameObject() = default;

// ---- transform

void GameObject::MarkWorldDirty() {
    if (worldDirty_) return;  // a dirty object's descendants are dirty already
    worldDirty_ = true;
    ++transformVersion_;
    for (auto* c : children_) c->MarkWorldDirty();
}

void GameObject::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkWorldDirty();
}
void GameObject::SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    MarkWorldDirty();
}
void GameObject::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkWorldDirty();
}

const Mat4& GameObject::LocalToWorld() const {
    if (worldDirty_) {
        // Scale applies first, then rotation, then translation: with no rotation, scale 2 and
        // position x = 5, a local x of 1 becomes 7 in the parent's space.
        Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.0f), localScale_);
        // The recursion cleans every ancestor first, which upholds the rule that lets
        // MarkWorldDirty stop early.
        worldMatrix_ = parent_ ? parent_->LocalToWorld() * local : local;
        worldDirty_ = false;
    }
    return worldMatrix_;
}

Vec3 GameObject::position() const {
    if (!parent_) return localPosition_;
    return Vec3(LocalToWorld()[3]);
}

Quat GameObject::rotation() const {
    if (!parent_) return localRotation_;
    // Cached per transform version: billboards and agents ask for it many times a frame.
    LocalToWorld();  // clean, so that any later change moves the version on
    if (rotationVersion_ != transformVersion_) {
        worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
        rotationVersion_ = transformVersion_;
    }
    return worldRotation_;
}

// Multiplies the scales axis by axis and ignores the rotations between them, so it is only
// approximate when a rotated child sits under a non-uniform scale.
Vec3 GameObject::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void GameObject::SetPosition(const Vec3& p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    // The inverse matrix takes the point into the parent's space: under an unrotated root at x = 5
    // with scale 2, world x = 9 is stored as local x = 2.
    SetLocalPosition(Vec3(parent_->WorldToLocal() * Vec4(p, 1.0f)));
}

void GameObject::SetRotation(const Quat& q) {
    // Cancels the parent's rotation: under a parent yawed by 90 degrees, a world yaw of 120 is
    // stored as a local 30.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void GameObject::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 GameObject::TransformPoint(const Vec3& local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1.0f));
}

Vec3 GameObject::InverseTransformPoint(const Vec3& world) const {
    return Vec3(WorldToLocal() * Vec4(world, 1.0f));
}

void GameObject::Translate(const Vec3& delta, Space space) {
    SetPosition(position() + (space == Space::World ? delta : rotation() * delta));
}

void GameObject::Rotate(const Vec3& degrees, Space space) {
    const Quat r = QuatFromEuler(degrees);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * rotation());
}

void GameObject::LookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(LookRotation(dir, worldUp));
}

// ---- hierarchy

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf starts at the parent and does not count the object itself, hence the separate
    // test. A cycle would make walks up the parent chain endless.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("SetParent: {} cannot become a child of its own descendant {}", name_,
                   parent->name_);
        return;
    }
    // Read before the links change, since these values come through the old parent chain.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    worldDirty_ = false;  // force the descendants to be marked too
    MarkWorldDirty();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Divides out the new parent's scale: world scale 2 under a parent of 4 gives local 0.5.
        // On an axis where the parent has 0, the world value is stored undivided.
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        SetLocalScale(Vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                           ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                           ps.z != 0 ? worldScale.z / ps.z : worldScale.z));
    }
    RefreshActiveInHierarchy();
}

GameObject* GameObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

int GameObject::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    std::erase(s, this);
    // The size is taken after the erase, so the index is the final slot: with four siblings, 9
    // lands at 3 and -1 at 0.
    const auto at = std::clamp<std::size_t>(std::size_t(std::max(index, 0)), 0, s.size());
    s.insert(s.begin() + std::ptrdiff_t(at), this);
}

// Goes down one name per turn: "GUI/Fade" looks for GUI among the children, then for Fade under
// it. The first match not being destroyed is taken, with no return to a later sibling of the same
// name. An empty path gives null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto* c : node->children_) {
            if (c->name_ == part && !c->destroying_) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node == this ? nullptr : const_cast<GameObject*>(node);
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

// ---- activation

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    scene_->NotifyActivation(*this);
    // Children read this object's flag, so it is set before they refresh. The loop runs over a
    // copy so that children_ may change meanwhile.
    for (auto* c : std::vector<GameObject*>(children_)) c->RefreshActiveInHierarchy();
}

void GameObject::SetLayer(int layer) {
    VM_CHECK_RETURN(layer >= 0 && layer < 16, , "SetLayer: layer {} of {} is outside 0..15", layer,
                    name_);
    layer_ = layer;
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (GameObject* child : children_) child->SetLayerRecursively(layer);
}

// ---- components

void GameObject::Attach(std::shared_ptr<Component> component) {
    VM_ASSERT(component && !component->owner_);
    component->owner_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    scene_->Register(c);
}

void GameObject::RemoveComponent(Component& component) {
    if (component.destroyed_) return;
    // OnDisable runs only if an enable was notified, and before OnDestroy. destroyed_ is set ahead
    // of OnDestroy, so a repeat call from inside that hook returns at the top.
    if (component.enableNotified_) {
        component.enableNotified_ = false;
        component.OnDisable();
    }
    component.destroyed_ = true;
    component.OnDestroy();
    // The scene drops it from its lists at the end of the frame.
    scene_->removedComponents_.push_back(&component);
}

void GameObject::SendAnimationEvent(std::string_view name) {
    // Copy: a hook may add components or destroy this object.
    auto list = components_;
    for (auto& c : list)
        if (c->IsActiveAndEnabled()) c->InvokeAnimationEvent(name);
}

}  // namespace vm
