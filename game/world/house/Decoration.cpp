/*
 * Builds a fixed house from text, through the same parser and the same `Platform::Spawn` as a
 * saved one. Its platforms join no graph and are not announced to the `Tree`, and the whole is
 * finished within one call.
 */
#include "game/world/house/Decoration.h"

#include "game/world/house/Platform.h"

namespace game {

// Storeys lie 3.4 apart and planks in a row 3.9 apart. A ladder's centre is halfway between two
// storeys: V_1 at 1.7 joins those at 0 and 3.4. The entries have no `edgeData`, as nothing here is
// linked.
const std::string_view Decoration::TREE = R"({"treeData": [
  {"name": "H_0", "isHorizontal": true, "pos": {"x": 0, "y": 0}, "treeObjectData": {"name": "PopCorn"}},
  {"name": "V_1", "isHorizontal": false, "pos": {"x": 1.9200001, "y": 1.7}},
  {"name": "V_2", "isHorizontal": false, "pos": {"x": -1.98, "y": 1.7}},
  {"name": "H_3", "isHorizontal": true, "pos": {"x": 0, "y": 3.4}, "treeObjectData": {"name": "OneWheel"}},
  {"name": "H_4", "isHorizontal": true, "pos": {"x": 3.9, "y": 3.4}, "treeObjectData": {"name": "Baloons"}},
  {"name": "H_2", "isHorizontal": true, "pos": {"x": 7.8, "y": 3.4}, "treeObjectData": {"name": "Slide"}},
  {"name": "H_5", "isHorizontal": true, "pos": {"x": 11.7, "y": 3.4}, "treeObjectData": {"name": "KitchenSet"}},
  {"name": "V_3", "isHorizontal": false, "pos": {"x": 5.82, "y": 5.1000004}},
  {"name": "H_1", "isHorizontal": true, "pos": {"x": 3.9000003, "y": 6.8}, "treeObjectData": {"name": "Spotlight"}},
  {"name": "V_4", "isHorizontal": false, "pos": {"x": 5.82, "y": 8.5}},
  {"name": "H_6", "isHorizontal": true, "pos": {"x": 7.8, "y": 10.2}, "treeObjectData": {"name": "BoxingBag"}},
  {"name": "H_7", "isHorizontal": true, "pos": {"x": 11.7, "y": 10.2}, "treeObjectData": {"name": "Dino"}},
  {"name": "H_8", "isHorizontal": true, "pos": {"x": 15.599999, "y": 3.4}, "treeObjectData": {"name": "Bed"}},
  {"name": "V_5", "isHorizontal": false, "pos": {"x": 13.62, "y": 11.9}},
  {"name": "V_6", "isHorizontal": false, "pos": {"x": 13.62, "y": 15.299999}},
  {"name": "H_9", "isHorizontal": true, "pos": {"x": 15.599999, "y": 17}, "treeObjectData": {"name": "Telescope"}},
  {"name": "H_10", "isHorizontal": true, "pos": {"x": 19.5, "y": 3.4}, "treeObjectData": {"name": "SwingChair"}}
]})";

void Decoration::OnStart() {
    // The places are the world's, so the parent steps aside while they are taken.
    const Vec3 scale = treeParent->LocalScale();
    const Vec3 position = treeParent->LocalPosition();
    treeParent->SetLocalScale(Vec3(1));
    treeParent->SetPosition({});

    const BoughsteadData house = BoughsteadData::Parse(TREE);
    for (const PlatformData& data : house.treeData) {
        Platform& platform = Platform::Spawn(data, *treeParent);
        platform.SpawnDecorationTreeObjects(data);
        // Comes after the furniture, because it switches off the colliders of all children. In the
        // other order the furniture would keep its own.
        platform.InitDecorativeTree();
    }

    // The platforms are children by now and follow their parent. With an unrotated parent at local
    // x 10 and scale 0.5, the plank at 3.9 ends up at 10 + 3.9 * 0.5 = 11.95.
    treeParent->SetLocalScale(scale);
    treeParent->SetLocalPosition(position);
}

}  // namespace game
