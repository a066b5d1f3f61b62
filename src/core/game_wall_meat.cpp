// The wall's hit points and the meat: the only ways to change them, each saved at once,
// and the head-up displays drawn from the record.
#include <string>

#include "combat/sp_wall.h"
#include "core/game.h"
#include "core/saturating.h"
#include "host/component_ref.h"
#include "host/services.h"
#include "host/store/key_value_store.h"
#include "host/ui/widgets.h"

void Game::addBaseHp(int t_hp) {
  total_base_hp = saturatingAdd(total_base_hp, t_hp);
  if (total_base_hp >= total_base_max_hp) total_base_hp = total_base_max_hp;
  if (total_base_hp <= 0) total_base_hp = 0;
  host::store().set("total_base_hp", total_base_hp);
  refrushBaseHp();
  // Every change that leaves the wall at 0 is a defeat, even one of 0 on a broken wall.
  if (total_base_hp == 0) dealLose();
}

void Game::addRou(int t_rou) {
  total_rou = saturatingAdd(total_rou, t_rou);
  host::store().set("total_rou", total_rou);
  refrushRouNum();
}

void Game::refrushBaseHp() {
  const float left = static_cast<float>(total_base_hp) / static_cast<float>(total_base_max_hp);
  txt_hp->setText(std::to_string(total_base_hp) + "/" + std::to_string(total_base_max_hp));
  img_hp->setFill(left);
  // The barricades themselves show what the bar says: torn, gapped, then a heap.
  showWallWear(left);
}

void Game::refrushEnemyNum() { txt_enemy->setText(std::to_string(game_enemy_max_num - game_kill_num)); }

void Game::refrushRouNum() { txt_rou->setText(std::to_string(total_rou)); }
