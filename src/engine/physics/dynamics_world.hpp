// Bullet's dynamics world with cheaper per-body passes for what this engine never asks
// for: no component turns on continuous collision, so the predictive-contact pass has
// nothing to find, and a body that is not turning moves by its velocity alone.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::physics {

class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* config);

 protected:
  void predictUnconstraintMotion(btScalar dt) override;
  void createPredictiveContacts(btScalar dt) override;
  void integrateTransforms(btScalar dt) override;

 private:
  bool continuous() const;
};

}  // namespace engine::physics
