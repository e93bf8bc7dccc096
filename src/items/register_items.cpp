/*
 * Fills the engine registry with the item behaviours, pairing each class with a text name spelled
 * like the class itself. A single call to RegisterItems does it all, and the last step passes the
 * same registry on to RegisterItemHitboxes.
 */
#include "items/register_items.h"

#include "items/item_hitboxes.h"
#include "items/passives.h"
#include "items/scroll_effects.h"
#include "items/summon_hitboxes.h"
#include "items/victim_states.h"

namespace game {

void RegisterItems(engine::Registry& registry) {
  // The compiler checks the class in the angle brackets but not the string beside it, so renaming
  // a class leaves its registered name unchanged until the string is edited too.
  registry.Register<冻雪1>("冻雪1");
  registry.Register<蛙变>("蛙变");
  registry.Register<豪炎矢1>("豪炎矢1");
  registry.Register<鲨鱼1>("鲨鱼1");
  registry.Register<蛞蝓>("蛞蝓");
  registry.Register<鲨鱼>("鲨鱼");
  registry.Register<蛤蟆龙>("蛤蟆龙");
  registry.Register<强化>("强化");
  registry.Register<复1>("复1");
  registry.Register<时空间2>("时空间2");
  registry.Register<秘卷连发>("秘卷连发");
  registry.Register<自动愈合>("自动愈合");
  registry.Register<Mirrad细胞>("Mirrad细胞");
  registry.Register<仙人>("仙人");
  registry.Register<Kelmi之术>("Kelmi之术");
  registry.Register<Veyru>("Veyru");
  registry.Register<生成>("生成");
  registry.Register<查克拉1>("查克拉1");
  registry.Register<拳王>("拳王");
  registry.Register<复>("复");
  registry.Register<御>("御");
  registry.Register<毅力>("毅力");
  registry.Register<活>("活");
  registry.Register<霸体>("霸体");
  registry.Register<怒>("怒");
  registry.Register<暴怒>("暴怒");
  registry.Register<查克拉>("查克拉");
  registry.Register<时空间>("时空间");
  registry.Register<时空间1>("时空间1");
  registry.Register<雷电击>("雷电击");
  registry.Register<Se_huo>("Se_huo");
  RegisterItemHitboxes(registry);
}

}  // namespace game
