<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.2" tiledversion="1.2.0" name="map_monster" tilewidth="100" tileheight="100" tilecount="8" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <terraintypes>
  <terrain name="3001" tile="3001"/>
  <terrain name="3002" tile="3002"/>
  <terrain name="3003" tile="3003"/>
  <terrain name="3004" tile="3004"/>
  <terrain name="8002" tile="8002"/>
  <terrain name="8003" tile="8003"/>
  <terrain name="8004" tile="8004"/>
  <terrain name="8005" tile="8005"/>
 </terraintypes>
 <tile id="3001">
  <image width="64" height="64" source="tiles/map_monster/3001.png"/>
 </tile>
 <tile id="3002">
  <image width="64" height="64" source="tiles/map_monster/3002.png"/>
 </tile>
 <tile id="3003">
  <image width="64" height="64" source="tiles/map_monster/3003.png"/>
 </tile>
 <tile id="3004">
  <image width="64" height="64" source="tiles/map_monster/3004.png"/>
 </tile>
 <tile id="8002">
  <image width="64" height="64" source="tiles/map_monster/8002.png"/>
 </tile>
 <tile id="8003">
  <image width="64" height="64" source="tiles/map_monster/8003.png"/>
 </tile>
 <tile id="8004">
  <image width="64" height="64" source="tiles/map_monster/8004.png"/>
 </tile>
 <tile id="8005">
  <image width="64" height="64" source="tiles/map_monster/8005.png"/>
 </tile>
</tileset>
