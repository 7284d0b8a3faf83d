/*
 * Answers additions to m_Objects with line components kept in m_TransformLinks, and moves two
 * dummy transforms to positions read from two variables. The dummies are made on creation, so they
 * exist before an added item needs them as line ends. The subscriptions run from enable to
 * disable, and both a cleared collection and a disable end in Clear.
 */
#include "sdk/Scripts/Systems/Link_System/TransformLinkSpawner.h"

#include "engine/scene/Scene.h"
#include "sdk/Scripts/Extensions/PositionQueries.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

namespace {
using AddedCallback = void (TransformLinkSpawner::*)(engine::Ref<engine::Transform>);
} // namespace

void TransformLinkSpawner::OnCreate()
{
    m_ClosestObjectDummy = GetScene().CreateObject("Closest_Object_Dummy", &GetSceneObject()).GetTransform();
    m_LinkPointObjectDummy = GetScene().CreateObject("Mouse_Object_Dummy", &GetSceneObject()).GetTransform();
}

void TransformLinkSpawner::OnEnable()
{
    auto& objects = RequiredReference(m_Objects, *this, "m_Objects");
    // The cast picks the one-argument overload; the bare name would be ambiguous.
    m_Listening += objects.OnItemAdded.Subscribe(this, static_cast<AddedCallback>(&TransformLinkSpawner::createTranformLink));
    m_Listening += objects.OnCleared.Subscribe(this, &TransformLinkSpawner::Clear);
}

void TransformLinkSpawner::OnDisable()
{
    Clear();
    m_Listening.Reset();
}

void TransformLinkSpawner::updateDummyObjects()
{
    const engine::Vector2 closest = RequiredReference(m_ClosestLinkObjectPosition, *this, "m_ClosestLinkObjectPosition").GetValue();
    const engine::Vector2 linkPoint = RequiredReference(m_LinkPoint, *this, "m_LinkPoint").GetValue();
    m_ClosestObjectDummy->SetPosition({closest.x, closest.y, 0.0f});
    m_LinkPointObjectDummy->SetPosition({linkPoint.x, linkPoint.y, 0.0f});
}

void TransformLinkSpawner::createTranformLink(engine::Ref<engine::Transform> i_Object)
{
    // The item has already joined the collection here, so a count of 1 means it is the first.
    if (m_Objects->GetItemCount() == 1) {
        createTranformLink(m_ClosestObjectDummy, m_LinkPointObjectDummy);
    }
    if (!i_Object) {
        return;
    }
    // The collection already contains i_Object, at distance zero from itself, so it is also passed
    // as the one to leave out. An empty result adds no line.
    const auto neighbour = PositionQueries::FindClosest(m_Objects->CopyItems(false), i_Object->GetPosition(), i_Object);
    if (neighbour) {
        createTranformLink(i_Object, neighbour);
    }
}

void TransformLinkSpawner::createTranformLink(engine::Ref<engine::Transform> i_Start, engine::Ref<engine::Transform> i_End)
{
    auto& line = GetScene().Instantiate(m_TransformLinkTemplate, GetTransform().GetPosition(), engine::math::kIdentity, &GetSceneObject());
    m_TransformLinks.emplace_back(line);
    line.Init(std::move(i_Start), std::move(i_End));
}

void TransformLinkSpawner::Clear()
{
    for (const auto& line : m_TransformLinks) {
        if (line) {
            GetScene().Destroy(line->GetSceneObject());
        }
    }
    // Emptying the list lets a second Clear find nothing to destroy.
    m_TransformLinks.clear();
}

} // namespace QuillfenSDK
