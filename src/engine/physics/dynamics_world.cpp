#include "engine/physics/dynamics_world.hpp"

namespace engine::physics {

namespace {

// Where BODY will be after DT at its velocities. Bullet goes through a quaternion even
// when the body does not turn; its rotation is kept as it is then.
void predict(btRigidBody& body, btScalar dt, btTransform& out) {
  const btVector3& w = body.getAngularVelocity();
  if (w.x() != 0 || w.y() != 0 || w.z() != 0) {
    body.predictIntegratedTransform(dt, out);
    return;
  }
  const btTransform& now = body.getWorldTransform();
  out.setBasis(now.getBasis());
  out.setOrigin(now.getOrigin() + body.getLinearVelocity() * dt);
}

// Bullet damps with two powers per body and step; an undamped body is left as it is.
void damp(btRigidBody& body, btScalar dt) {
  if (body.getLinearDamping() != 0 || body.getAngularDamping() != 0) body.applyDamping(dt);
}

// Bullet's move refreshes the world inertia from the rotation; a body that cannot turn
// never uses it, so it only takes its new pose.
void move(btRigidBody& body, const btTransform& to) {
  if (!body.getAngularFactor().isZero()) {
    body.proceedToTransform(to);
    return;
  }
  body.setInterpolationWorldTransform(to);
  body.setInterpolationLinearVelocity(body.getLinearVelocity());
  body.setInterpolationAngularVelocity(body.getAngularVelocity());
  body.setWorldTransform(to);
}

}  // namespace

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                             btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config) {
  // No body sweeps its motion; a body's bounds are those of where it is.
  getDispatchInfo().m_useContinuous = false;
  // One solver call for all islands: they are independent, so grouping them changes
  // nothing but the calls' overhead.
  getSolverInfo().m_minimumSolverBatchSize = 1 << 30;
}

bool DynamicsWorld::continuous() const { return m_dispatchInfo.m_useContinuous; }

void DynamicsWorld::predictUnconstraintMotion(btScalar dt) {
  if (continuous()) {
    btDiscreteDynamicsWorld::predictUnconstraintMotion(dt);
    return;
  }
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    if (body.isStaticOrKinematicObject()) continue;
    damp(body, dt);
    predict(body, dt, body.getInterpolationWorldTransform());
  }
}

void DynamicsWorld::createPredictiveContacts(btScalar dt) {
  if (continuous()) {
    btDiscreteDynamicsWorld::createPredictiveContacts(dt);
    return;
  }
  releasePredictiveContacts();
}

void DynamicsWorld::integrateTransforms(btScalar dt) {
  if (continuous()) {
    btDiscreteDynamicsWorld::integrateTransforms(dt);
    return;
  }
  btTransform next;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    body.setHitFraction(1);
    if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
    predict(body, dt, next);
    move(body, next);
  }
}

}  // namespace engine::physics
